// The loaders of picture and sound files: ".png" textures and ".wav" or ".ogg" clips, known by their
// size or length from their headers. Every engine's resources have them.
#pragma once

namespace brevink {

class Resources;

/// Adds the loaders to `resources`.
void RegisterMediaLoaders(Resources& resources);

}  // namespace brevink
