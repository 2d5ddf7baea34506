// What the hot-update formation dialog calls by class name: reading a formation record, asking the
// server to arrange a formation, and showing its slots on the dialog's own widgets.
#pragma once

namespace brevink {

class ScriptHost;

/// "ZhenFaData.Load(text)", "CloudSave.SetupZhenXing(zhenfa_id, units)", "DataControl.GetHeroName(unit_id)",
/// "FormationView.SetActive(path, active)" and "FormationView.SetText(path, text)".
void RegisterFormationScripts(ScriptHost& host);

}  // namespace brevink
