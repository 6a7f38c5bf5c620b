#pragma once

// The fixed texts of the manual pages, the browser window and the about box, character
// for character. Half-width katakana (ﾎｰﾑ, ｱﾄﾞﾚｽ, ｼｽﾃﾑ, ﾊﾞｰｼﾞｮﾝ) are part of the texts.
namespace AuxiliaryTexts {

// Caption of every manual page window.
inline constexpr char16_t kManualCaption[] = u"マニュアル";

// The browser window's caption while a page loads.
inline constexpr char16_t kConnecting[] = u"接続中...";
inline constexpr char16_t kAddressLabel[] = u"ｱﾄﾞﾚｽ(&A):";

// Toolbar buttons of the browser window, in their order: key and caption.
struct ToolButtonText
{
    const char16_t *key;
    const char16_t *caption;
};
inline constexpr ToolButtonText kToolButtons[] = {
    {u"Back", u"戻る"},    {u"Forward", u"進む"}, {u"Stop", u"中止"},
    {u"Refresh", u"更新"}, {u"Home", u"ﾎｰﾑ"},     {u"Search", u"検索"},
};

// The browser window's page where the page engine cannot start: the title, a first line
// before the address asked for, then why and what the user can do, and a last line.
inline constexpr char16_t kEngineRefusedTitle[] = u"ページを表示できません";
inline constexpr char16_t kEngineRefusedLead[] =
    u"ウェブページを表示する部品（Qt WebEngine）を起動できないため、次のページを表示できません。";
struct EngineRefusalText
{
    const char16_t *reason;
    const char16_t *remedy;
};
inline constexpr EngineRefusalText kRootWithSandbox = {
    u"このプログラムは管理者（root）の権限で動いています。Qt WebEngine は、root の権限では"
    u"サンドボックス（ページを閉じ込めて安全に表示する仕組み）を使えず、サンドボックスなしでは起動しません。",
    u"一般のユーザーとしてプログラムを起動し直してください。root のまま使うときは、サンドボックスが"
    u"無効になることを承知のうえで、環境変数 QTWEBENGINE_DISABLE_SANDBOX=1 を設定してから起動してください"
    u"（例: QTWEBENGINE_DISABLE_SANDBOX=1 nimbora）。"};
inline constexpr EngineRefusalText kNoUserNamespaces = {
    u"このシステムでは、サンドボックス（ページを閉じ込めて安全に表示する仕組み）に必要なユーザー名前空間"
    u"（user namespaces）を作れません。Qt WebEngine はサンドボックスなしでは起動しません。",
    u"システムの設定でユーザー名前空間を許可してください。サンドボックスなしで使うときは、承知のうえで"
    u"環境変数 QTWEBENGINE_DISABLE_SANDBOX=1 を設定してから起動してください。"};
inline constexpr EngineRefusalText kNoModule = {
    u"このプログラムのページ表示モジュールを読み込めません。",
    u"プログラムをインストールし直してください。"};
inline constexpr EngineRefusalText kNoHelper = {
    u"Qt WebEngine の補助プログラム QtWebEngineProcess が見つかりません。",
    u"Qt WebEngine をインストールし直してください（Debian では libqt6webenginecore6-bin パッケージ）。"};
inline constexpr EngineRefusalText kNoResources = {
    u"Qt WebEngine のデータ（qtwebengine_resources.pak）が見つかりません。",
    u"Qt WebEngine をインストールし直してください（Debian では libqt6webengine6-data パッケージ）。"};
inline constexpr EngineRefusalText kNoGraphics = {
    u"この画面では OpenGL を使えません。Qt WebEngine はページを OpenGL で描きます。",
    u"グラフィックスドライバを確かめてください（Debian では libgl1-mesa-dri パッケージ）。"};
inline constexpr char16_t kEngineRefusedClosing[] =
    u"プログラムのほかの機能は、このまま使えます。付属のスタートページは「ﾎｰﾑ」で表示できます。";
// The light view's page for a file of the program's own that cannot be read.
inline constexpr char16_t kFileNotFound[] = u"ファイルが見つかりません";

// The about box.
inline constexpr char16_t kAboutCaption[] = u"ﾊﾞｰｼﾞｮﾝ情報";
inline constexpr char16_t kAboutTitle[] = u"Nimbora";
inline constexpr char16_t kLicense[] = u"MIT ライセンス";
inline constexpr char16_t kOk[] = u"OK";
inline constexpr char16_t kSysInfoButton[] = u"ｼｽﾃﾑ情報(&S)...";
inline constexpr char16_t kSysInfoUnavailable[] = u"現時点ではｼｽﾃﾑ情報を使用できません";
// Our slogan, four lines.
inline constexpr const char16_t *kSlogan[] = {
    u"ラジオから流れる",
    u"ひとつひとつの数字を、",
    u"あなたの手で",
    u"一枚の天気図に。",
};

} // namespace AuxiliaryTexts
