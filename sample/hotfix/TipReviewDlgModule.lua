-- The request for a review that may follow a won battle: the sample only remembers whether it may ask.
local StubDlg = require("HotFix_Project.StubDlg")

local TipReviewDlgModule = {}

function TipReviewDlgModule.new()
  local dialog = StubDlg.new("TipReviewDlg")
  dialog._review_valid = true
  rawset(dialog, "SetReviewState", function(self, is_valid) self._review_valid = is_valid end)
  rawset(dialog, "ShowUp", function(self)
    if self._review_valid then Debug.Log("review tip: shown") end
  end)
  return dialog
end

return TipReviewDlgModule
