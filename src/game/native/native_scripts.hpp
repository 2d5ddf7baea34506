// What the hot-update side reaches of the native bridge: the components of the login and compliance
// SDKs by name, their operations, the callback fields it assigns, and the result records it reads.
#pragma once

namespace brevink {

class ScriptHost;

void RegisterNativeScripts(ScriptHost& host);

}  // namespace brevink
