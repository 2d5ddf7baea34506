// Utils: the game's toolbox. Static helpers for formatting, checks, layout, objects and routines, plus
// the scene component whose routines run the delayed ones (`Utils::Instance()`): tips, popups, masks
// and the deferred re-layout of grids. Bodies live in utils_<topic>.cpp files.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/core/singleton.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/state_types.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Grid;
class Label;
struct LoadAssetResult;
class Table;
class Texture;
class TextureWidget;
class TipControl;
class TypewriterEffect;

class Utils : public Singleton<Utils> {
 public:
  static void Describe(Type<Utils>& type);

  /// The T component on `go` or on its nearest ancestor that has one, inactive ones included.
  template <class T>
  static Handle<T> GetComponentInParent(const Handle<GameObject>& go) {
    return go ? go->GetComponentInParent<T>(true) : Handle<T>();
  }

  // ---- tips, popups and screen masks ----
  // Operations of the one Utils component, whose routines carry the delays and fades: deactivating or
  // destroying it stops every pending tip, pop-up and mask fade.

  /// Shows `tip` after `delay` seconds of game time, on the template's own background.
  void ShowTip(std::string tip, float delay = 0);
  /// Shows `tip` at once on a background of `color`. Opaque black keeps the template's colour, so a
  /// tip is never given exactly that colour.
  void ShowTip(std::string tip, const Color& color);
  /// Shows "code: message" at once.
  void ShowErrorTip(int32_t error_code, std::string error_msg);
  void ShowErrorTip(std::string error_code, std::string error_msg);
  /// Shows a tip with an icon at once.
  void ShowTipBuff(Ref<Texture> tex, std::string name);
  /// Puts a new tip at the bottom of the stack and moves every older one up a step.
  void AddTipControl(const Handle<TipControl>& tip_control);
  /// Takes a tip out of the stack; a tip calls it as it leaves.
  void RemoveTipControl(const Handle<TipControl>& tip_control);
  /// The tips on screen, newest first.
  const std::vector<Handle<TipControl>>& TipControls() const { return _tip_controls; }
  /// At the end of this frame: activates the dialog and, when it has a panel, pops it in.
  void PopupDialog(Handle<GameObject> dlg, bool no_alpha_change, bool no_outback, bool no_scale);
  /// Fades the black mask in to `to_alpha`, holds it `time` seconds and fades it out.
  void ShowBlackMask(float time, float to_alpha);
  /// Fades the mask in over `time` seconds, then types `story` on it; the mask stays up.
  RoutineHandle EnterBlackMask(float time, std::string story, float to_alpha);
  Routine EnterBlackMaskAsync(float time, std::string story, float to_alpha);
  /// Fades the mask out over `time` seconds and hides it.
  RoutineHandle ExitBlackMask(float time);
  Routine ExitBlackMaskAsync(float time);
  /// Sets the object's active state after `delay` seconds of game time, if it still exists.
  void LaterSetObjectActive(Handle<GameObject> go, bool is_active, float delay);

  void Start() override;
  void FixedUpdate() override;

  // ---- number and text formatting ----
  // Numbers follow the current language: "English" writes K and M, every other language 万 and 亿.
  // Formats round halves away from zero, and nothing depends on the device's locale or time zone.

  /// A count or price: English 123.46K or 12.5M (1 000 to 9 999 999 all in K), Chinese 12.34万 or
  /// 1.2亿 with the digits cut, not rounded; `pointafter` decimals (0, 1, or else 2), an all-zero
  /// fraction dropped.
  static std::string GetNumberStr(double numb, int32_t pointafter);
  /// The HP and MP bar text: 10.00K, 12.3M, 1.50万, 1.2亿; no suffix up to 1 000 (10 000 in Chinese).
  static std::string GetBattleNumberStr(float numb);
  /// Very large numbers with the suffixes K, M, G, T, then AA to ZZ: 5.00AA for 5 × 10^15.
  static std::string GetBigNumberStr(double number);
  /// The numeral of `number` in the current language: the text of "ui_" + number.
  static std::string GetNumberUpperString(int32_t number);
  /// The realm stage and layer of a level: ten levels a stage, the tenth its full layer.
  static std::string GetJieInfoFromLv(int32_t lv);
  /// At most one decimal: 2.0 gives "2", 2.5 "2.5".
  static std::string ToString1(float value);
  /// At most `count` decimals, trailing zeros and then a bare point dropped.
  static std::string ToStringCount(float value, int32_t count);
  /// "hh:mm:ss", each at least two digits; hours may have more.
  static std::string SecondToTime(int32_t sec);
  /// A negative total counts as 0.
  static void ConvertTotalSecondsToHMS(int32_t total_seconds, int32_t& hours, int32_t& minutes, int32_t& seconds);
  /// 512B, 1.5KB, 3.0MB, 2.0GB.
  static std::string GetFileSizeStr(int64_t byte_length);
  /// True when GetTimeFromString reads `time`.
  static bool IsValidTimeString(std::string_view time);
  /// A date written "yyyy-MM-dd hh:mm:ss" (hours 0 to 23; the time may be left out); raises ParseError.
  static DateTime GetTimeFromString(std::string_view time);
  /// "yyyy-MM-dd", and unless `only_day` " HH:mm:ss".
  static std::string GetStringFromDateTime(const DateTime& time, bool only_day);
  /// The parts between the commas, empty ones kept; none for the empty text.
  static std::vector<std::string> StringToList(std::string_view content);
  static std::string ListToString(const std::vector<std::string>& list);
  /// The input without the characters that names may not hold.
  static std::string GetFilteredName(std::string_view user_input);
  static bool IsHexDigit(char16_t c);
  /// "0123456789ABCDEF"[v], or the character 0 outside 0..15.
  static char16_t GetHexDigit(int32_t v);
  /// The value of a hexadecimal digit of either case; other characters are not checked.
  static int32_t GetHexDigitValue(char16_t c);
  /// Two digits a byte, either case, a trailing odd digit ignored; raises ArgumentError for a pair
  /// that holds anything but hexadecimal digits.
  static Bytes GetBytesFromHexString(std::string_view hex_string);

  // ---- character and identity checks ----
  // Characters are UTF-16 units, and lengths count them.

  static bool IsChinese(char16_t c);
  static bool IsLetter(char16_t c);
  static bool IsDigit(char16_t c);
  static bool IsCharInRange(char16_t c, char16_t start, char16_t end);
  /// The Gregorian rule; raises ArgumentError for a year below 1.
  static bool IsLeapYear(int32_t year);
  /// An 18-character resident identity number (GB 11643-1999): digits, a check character that may be
  /// X, a birth date from 1800 on, and the ISO 7064 MOD 11-2 check sum.
  static bool CheckIdCardNumber(std::string_view id_card_number);
  /// The last eight characters of such a number: month, day (up to 31), sequence and check character.
  static bool CheckIdCardLast8(std::string_view id_card_last8);
  /// The first and last three characters kept, every other one a '*'.
  static std::string MaskMobilePhoneNumber(std::string_view phone_number);

  /// The weights of the identity number's characters, 2^(17 − i) mod 11, then 1 for the check character.
  static constexpr std::array<int32_t, 18> _id_card_number_weight_table = {7, 9, 10, 5,  8, 4, 2, 1, 6,
                                                                           3, 7, 9,  10, 5, 8, 4, 2, 1};
  static constexpr std::array<int32_t, 12> _days_in_nonleap_year = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static constexpr std::array<int32_t, 12> _days_in_leap_year = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

  // ---- layout, objects and assets ----

  /// A copy of `obj` under `parent`, at its origin with scale 1 and on the parent's layer.
  Handle<GameObject> QuickInstantiate(const Handle<GameObject>& obj, const Handle<Transform>& parent);
  /// Destroys, at the end of the frame, every child of `t` not named `except` (every child for "").
  static void ClearChildren(Transform& t, std::string_view except = {});
  static void ClearChildrenImmediate(Transform& t, std::string_view except);
  static void ClearChildrenInEditor(Transform& t);
  /// The first object named `name` below `parent`, depth first in child order.
  static Handle<GameObject> FindChild(const Handle<GameObject>& parent, std::string_view name);
  /// Sets the named layer on `go` and on every active object below it; an unknown name raises ArgumentError.
  void SetLayerRecursive(const Handle<GameObject>& go, std::string_view layername);
  static void SetLayer(const Handle<GameObject>& obj, std::int32_t layer);
  /// Appends `on_click_callback` to the click list of the button's event trigger, adding one if needed.
  static void AttachClickEventHandler(const Handle<GameObject>& button, std::function<void()> on_click_callback);

  // Re-layout after code filled a list: the toolkit would lay it out only on its next update, and a
  // scroll view would keep its old position. Each ends quietly when its list dies during a wait.

  /// Lays the table out now, puts the scroll view on its parent back to the start, and hides the table
  /// for the rest of the frame. The parent must carry a scroll view.
  static void RefreshUITable(const Handle<Table>& table);
  /// Over three frame ends: the parent's scroll view back to the start, the grid laid out, then the
  /// content centred when `centeredIfFits` and it fits the region.
  static void RefreshUIGrid(const Handle<Grid>& grid, bool centeredIfFits = false);
  /// After `wait_frame_count` frames and the frame's end: the scroll view on p's parent (or on p) back to
  /// the start, and a grid or table on p laid out.
  static void RefreshScrollView(const Handle<Transform>& p, std::int32_t wait_frame_count);
  /// Shows the left `percent` of a bar's picture, stretched to that share of its width.
  static void SetUITexturePercent(const Handle<TextureWidget>& uitex, float percent);
  /// Deactivates `go`, waits for the end of the frame and activates it again.
  void RefreshGO(const Handle<GameObject>& go);
  /// Reads a packaged file into `result`; failures only log and leave `_data` as it was.
  static Routine LoadStreamingAsset(std::string path, Ref<LoadAssetResult> result);
  static void QuitApplication();

  /// `objectCount` positions on a circle, clockwise from `startAngleInDegree`.
  static std::vector<Vector3> GetCircleItemPositions(std::int32_t objectCount, float circleRadius,
                                                     float startAngleInDegree);
  static double Max(double a, double b) { return a >= b ? a : b; }
  static double Min(double a, double b) { return a <= b ? a : b; }
  /// `a` multiplied `b` times; 1 for b ≤ 0.
  static double Pow(double a, std::int32_t b);

  /// True with a chance of `chance` / 10000.
  static bool GetRandomizeResult(std::int32_t chance);
  /// The score of a level counted in blocks of ten, each block weighing `plus_every_10` more.
  static std::int32_t CalculateUnitLvScore(std::int32_t number, std::int32_t plus_every_10);
  static eItemType GetLingQiTypeFromLingGen(eLingGen lg_type);
  static eLingGen GetLingGenTypeFromLingQi(eItemType lingqi_type);
  static eDamageType GetDamageTypeFromWuXing(eUnitWuXingType wuxing);
  static eStateType GetAttachStateTypeFromDamageType(eDamageType damage_type);
  static eUnitWuXingType GetUnitWuXingFromLingGen(eLingGen linggen);

  // ---- routines ----

  /// Starts `enumerator` on the Utils component.
  static RoutineHandle StartRoutine_(Routine enumerator);
  /// Stops the routine on the Utils component, when there is one; the handle is cleared in every case.
  static void StopRoutine_(RoutineHandle& handle);
  /// Stops the routine on `runner` while it exists; the handle is cleared in every case.
  static void StopRoutine_(const Handle<Component>& runner, RoutineHandle& handle);

 private:
  // ---- fields set in the scene ----
  /// The tip layer, and the templates of a text tip and of a tip with an icon.
  Handle<GameObject> _tip_dlg;
  Handle<GameObject> _tip_obj;
  Handle<GameObject> _tip_buff_obj;
  /// The full-screen mask, inactive while hidden, and its line of story text.
  Handle<GameObject> _black_mask;
  Handle<Label> _black_mask_story;

  // ---- tips and masks ----
  Routine ShowTipAsync(std::string tip, float delay, Color color);
  Routine PopupDialogAsync(Handle<GameObject> dlg, bool no_alpha_change, bool no_outback, bool no_scale);
  Routine ShowBlackMaskAsync(float time, float to_alpha);
  Routine LaterSetObjectActiveAsync(Handle<GameObject> go, bool is_active, float delay);
  Handle<TipControl> CreateTip(const Handle<GameObject>& tip_template);

  Handle<TypewriterEffect> _mask_story_typewriter;
  std::vector<Handle<TipControl>> _tip_controls;
  /// Seconds between clean-ups of the tweens whose objects are gone.
  float _check_tween_cd = 5;
  float _check_tween_time = 0;
};

}  // namespace brevink
