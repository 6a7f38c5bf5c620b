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
