// What the hot-update side reaches of the static data tables: each table's single instance and its
// lookup by key, and the rows as shared records whose described cells and operations scripts read.
#pragma once

namespace brevink {

class ScriptHost;

void RegisterTableScripts(ScriptHost& host);

// The topics of RegisterTableScripts: the tables' own lookups beyond SeekData.
void RegisterUnitTableScripts(ScriptHost& host);
void RegisterItemTableScripts(ScriptHost& host);
void RegisterProgressTableScripts(ScriptHost& host);

}  // namespace brevink
