// The account, start-up and mail dialogs: title, login and registration, passwords, identity, notices,
// agreements, feedback, the loading screen of the hot-update side, the account page and the mail box. Each list
// names a dialog's operations in declaration order; see dialog.hpp for what is made of it.
#pragma once

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/dialog.hpp"

// clang-format off

#define BREVINK_ACCOUNT_DLG(OP)                                        \
  OP(void, ShowUp, (), ())                                             \
  OP(void, SetMoveType, (eMoveInputType move_type), (move_type))       \
  OP(void, SetBattleMoveType, (eMoveInputType move_type), (move_type))

#define BREVINK_CHANGE_PASSWORD_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_FEED_BACK_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_GONG_GAO_DLG(OP) \
  OP(void, ShowUp, (), ())       \
  OP(void, CheckNewData, (), ())

#define BREVINK_LOADING_DLG(OP)                            \
  OP(void, ShowUp, (), ())                                 \
  OP(void, Close, (bool skip_animation), (skip_animation)) \
  OP(void, SetDepth, (int32_t depth), (depth))             \
  OP(void, ResetDepth, (), ())

#define BREVINK_LOGIN_DLG(OP)                                                             \
  OP(void, ShowUp, (), ())                                                                \
  OP(void, AutoLogin, (std::string username, std::string password), (username, password)) \
  OP(void, ClearToken, (), ())                                                            \
  OP(eAccountLoginType, GetLoginType, (), ())

#define BREVINK_MAIL_DLG(OP)                                             \
  OP(void, LoadMails, (), ())                                            \
  OP(void, UpdateMail, (std::string mail_update_str), (mail_update_str)) \
  OP(void, RemoveMails, (StringList mail_ids), (mail_ids))               \
  OP(void, ShowUp, (), ())                                               \
  OP(void, StartCheckingNewMails, (), ())                                \
  OP(void, AddNewMails, (boost::json::object mails_json), (mails_json))

#define BREVINK_REAL_NAME_IDENTITY_DLG(OP)                                                                             \
  OP(void, ShowUp, (Action on_cancel_callback, Action on_success_callback), (on_cancel_callback, on_success_callback))

#define BREVINK_REGISTER_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_RESET_PASSWORD_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_TITLE_DLG(OP)                                             \
  OP(void, ShowUp, (bool quick_recheck_version), (quick_recheck_version)) \
  OP(void, EnterGame, (), ())                                             \
  OP(void, ShowEnterGame, (), ())                                         \
  OP(void, RefreshLoginAccountInfo, (), ())

#define BREVINK_UNREGISTER_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_XIE_YI_DLG(OP) \
  OP(void, ShowFuWu, (), ())   \
  OP(void, ShowYinSi, (), ())

/// The account dialogs, for whatever is made of every dialog.
#define BREVINK_ACCOUNT_DIALOGS(DIALOG)                       \
  DIALOG(AccountDlg, BREVINK_ACCOUNT_DLG)                     \
  DIALOG(ChangePasswordDlg, BREVINK_CHANGE_PASSWORD_DLG)      \
  DIALOG(FeedBackDlg, BREVINK_FEED_BACK_DLG)                  \
  DIALOG(GongGaoDlg, BREVINK_GONG_GAO_DLG)                    \
  DIALOG(LoadingDlg, BREVINK_LOADING_DLG)                     \
  DIALOG(LoginDlg, BREVINK_LOGIN_DLG)                         \
  DIALOG(MailDlg, BREVINK_MAIL_DLG)                           \
  DIALOG(RealNameIdentityDlg, BREVINK_REAL_NAME_IDENTITY_DLG) \
  DIALOG(RegisterDlg, BREVINK_REGISTER_DLG)                   \
  DIALOG(ResetPasswordDlg, BREVINK_RESET_PASSWORD_DLG)        \
  DIALOG(TitleDlg, BREVINK_TITLE_DLG)                         \
  DIALOG(UnregisterDlg, BREVINK_UNREGISTER_DLG)               \
  DIALOG(XieYiDlg, BREVINK_XIE_YI_DLG)

// clang-format on

namespace brevink {

class LoginDlg;

/// The keys of the login dialog's saved settings, shared with the hot-update side. The client itself
/// reads the token for its requests, stores the display name, and lets the test bench reset both.
template <>
struct DialogStatics<LoginDlg> {
  static constexpr std::string_view LoginTokenKey = "login_token";
  static constexpr std::string_view LoginStatusKey = "login_status";
  static constexpr std::string_view LoginTypeKey = "login_type";
  static constexpr std::string_view LoginDisplayIdKey = "login_display_id";
  static constexpr std::string_view LoginOpenIdKey = "login_open_id";
  static constexpr std::string_view LastSuccessLoginType = "last_success_login_type";
};

BREVINK_ACCOUNT_DIALOGS(BREVINK_DIALOG)

}  // namespace brevink
