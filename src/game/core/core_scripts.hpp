// What the hot-update side reaches of the core services: the single instances of the utility, sound,
// art and test-bench components, the local saved settings, the number and text helpers, the tips and
// masks, and the routines it runs on the utility component.
#pragma once

namespace brevink {

class ScriptHost;

void RegisterCoreScripts(ScriptHost& host);

}  // namespace brevink
