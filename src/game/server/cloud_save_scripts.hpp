// What the hot-update side reaches of the server link: the account operations it calls from its
// login and title dialogs (replies cross as JSON text), connecting the game channel, and the stored
// login token that the login dialog keeps.
#pragma once

namespace brevink {

class ScriptHost;

void RegisterCloudSaveScripts(ScriptHost& host);
/// The game-channel requests of the dialogs; called by RegisterCloudSaveScripts.
void RegisterRequestScripts(ScriptHost& host);

}  // namespace brevink
