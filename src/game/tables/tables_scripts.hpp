// What the hot-update side reaches of the static data tables: each table's single instance and its
// lookup by key, and the rows as shared records whose described cells and operations scripts read.
#pragma once

namespace brevink {

class ScriptHost;

void RegisterTableScripts(ScriptHost& host);

}  // namespace brevink
