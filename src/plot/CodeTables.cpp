#include "plot/CodeTables.h"

#include "plot/MapPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

// In the comments of the tables below "_" stands for one ordinary space (U+0020).

namespace {

struct DirectionText
{
    QStringView text;
    int step; // compass points clockwise from north
};

// clang-format off
constexpr DirectionText kDirections[] = {
    {u"  北",   0},  // __北     N
    {u"北北東", 1},  // 北北東   NNE
    {u"北  東", 2},  // 北__東   NE
    {u"東北東", 3},  // 東北東   ENE
    {u"  東",   4},  // __東     E
    {u"東南東", 5},  // 東南東   ESE
    {u"南  東", 6},  // 南__東   SE
    {u"南南東", 7},  // 南南東   SSE
    {u"  南",   8},  // __南     S
    {u"南南西", 9},  // 南南西   SSW
    {u"南  西", 10}, // 南__西   SW
    {u"西南西", 11}, // 西南西   WSW
    {u"  西",   12}, // __西     W
    {u"西北西", 13}, // 西北西   WNW
    {u"北  西", 14}, // 北__西   NW
    {u"北北西", 15}, // 北北西   NNW
};
// clang-format on

constexpr QStringView kLightWindText = u"風弱く";        // no spaces
constexpr QStringView kDirectionUnknownText = u"不  明"; // 不__明

struct WeatherSymbol
{
    QStringView text;
    std::array<quint16, 11> rows;
};

// clang-format off
constexpr WeatherSymbol kWeatherSymbols[] = {
    {u"  快  晴", {0x0E00, 0x3180, 0x4040, 0x4040, 0x8020, 0x8020, 0x8020, 0x4040, 0x4040, 0x3180, 0x0E00}}, // __快__晴
    {u"    晴",   {0x0E00, 0x3580, 0x4440, 0x4440, 0x8420, 0x8420, 0x8420, 0x4440, 0x4440, 0x3580, 0x0E00}}, // ____晴
    {u"  曇  り", {0x0E00, 0x3180, 0x4040, 0x4440, 0x8A20, 0x9120, 0x8A20, 0x4440, 0x4040, 0x3180, 0x0E00}}, // __曇__り
    {u"  煙  霧", {0x0E00, 0x3180, 0x4040, 0x71C0, 0x8A20, 0x8420, 0x8A20, 0x71C0, 0x4040, 0x3180, 0x0E00}}, // __煙__霧
    {u"    雨",   {0x0E00, 0x3F80, 0x7FC0, 0x7FC0, 0xFFE0, 0xFFE0, 0xFFE0, 0x7FC0, 0x7FC0, 0x3F80, 0x0E00}}, // ____雨
    {u"にわか雨", {0x0E00, 0x3F80, 0x7FC0, 0x7FC0, 0xFFE0, 0xFFE0, 0xFFE0, 0x7FCC, 0x7FC0, 0x3F9E, 0x0E00}}, // にわか雨
    {u"  霧  雨", {0x0E00, 0x3F80, 0x7FC0, 0x7FC0, 0xFFE0, 0xFFE4, 0xFFEE, 0x7FC4, 0x7FCE, 0x3F84, 0x0E04}}, // __霧__雨
    {u"雨 強 し", {0x0E00, 0x3F80, 0x7FC0, 0x7FC0, 0xFFE0, 0xFFE0, 0xFFE0, 0x7FC0, 0x7FD5, 0x3F81, 0x0E06}}, // 雨_強_し
    {u"  雷  雨", {0x0E00, 0x3180, 0x4040, 0x4040, 0x8020, 0xFFE0, 0xFFE0, 0x7FC0, 0x7FC0, 0x3F80, 0x0E00}}, // __雷__雨
    {u"ひ ょ う", {0x0E00, 0x3580, 0x4E40, 0x5F40, 0xBFA0, 0xFFE0, 0xFFE0, 0x7FC0, 0x4040, 0x3180, 0x0E00}}, // ひ_ょ_う
    {u"み ぞ れ", {0x0E00, 0x3180, 0x5140, 0x4A40, 0x8420, 0xFFE0, 0xFFE0, 0x7FC0, 0x7FC0, 0x3F80, 0x0E00}}, // み_ぞ_れ
    {u"霧又氷霧", {0x0E00, 0x3180, 0x4040, 0x4440, 0x8E20, 0x9F20, 0x8E20, 0x4440, 0x4040, 0x3180, 0x0E00}}, // 霧又氷霧
    {u"    雪",   {0x0E00, 0x3180, 0x5140, 0x4A40, 0x8420, 0xFFE0, 0x8420, 0x4A40, 0x5140, 0x3180, 0x0E00}}, // ____雪
    {u"にわか雪", {0x0E00, 0x3180, 0x5140, 0x4A40, 0x8420, 0xFFE0, 0x8420, 0x4A4C, 0x5140, 0x319E, 0x0E00}}, // にわか雪
    {u"あ ら れ", {0x0E00, 0x3580, 0x4A40, 0x5140, 0xA0A0, 0xC060, 0x8020, 0x7FC0, 0x4040, 0x3180, 0x0E00}}, // あ_ら_れ
    {u"地 吹 雪", {0x0E00, 0x3180, 0x4440, 0x4E40, 0x8520, 0xBFA0, 0x8520, 0x4440, 0x4440, 0x3180, 0x0E00}}, // 地_吹_雪
    {u"砂 塵 嵐", {0x0E00, 0x3180, 0x4440, 0x4A40, 0x88A0, 0xBFE0, 0x82A0, 0x4A40, 0x4440, 0x3180, 0x0E00}}, // 砂_塵_嵐
    {u"  不  明", {0x0E00, 0x3180, 0x60C0, 0x5140, 0x8A20, 0x8420, 0x8A20, 0x5140, 0x60C0, 0x3180, 0x0E00}}, // __不__明
    // Added after the first eighteen, after the Japanese weather symbols: heavy snow and
    // heavy thunder are snow and thunder with the small ツ of heavy rain at their right,
    // dust haze is the S of the sandstorm without its arrow.
    {u"雪 強 し", {0x0E00, 0x3180, 0x5140, 0x4A40, 0x8420, 0xFFE0, 0x8420, 0x4A40, 0x5155, 0x3181, 0x0E06}}, // 雪_強_し
    {u"雷 強 し", {0x0E00, 0x3180, 0x4040, 0x4040, 0x8020, 0xFFE0, 0xFFE0, 0x7FC0, 0x7FD5, 0x3F81, 0x0E06}}, // 雷_強_し
    {u"ちり煙霧", {0x0E00, 0x3180, 0x4440, 0x4A40, 0x8820, 0x8420, 0x8220, 0x4A40, 0x4440, 0x3180, 0x0E00}}, // ちり煙霧
};

using Letter = std::array<quint16, 16>;
constexpr Letter kLetterH  = {0x1F1F, 0x0E0E, 0x0C0C, 0x0C0C, 0x0C0C, 0x0C0C, 0x1818, 0x1FF8,
                              0x1FF8, 0x1818, 0x3030, 0x3030, 0x3030, 0x3030, 0x7070, 0xF8F8};
constexpr Letter kLetterL  = {0x1F00, 0x0E00, 0x0C00, 0x0C00, 0x0C00, 0x0C00, 0x1800, 0x1800,
                              0x1800, 0x1800, 0x3000, 0x3000, 0x3004, 0x300E, 0x7FFF, 0xFFFF};
constexpr Letter kLetterT  = {0x1FFF, 0x3FFE, 0x60C6, 0x40C4, 0x00C0, 0x00C0, 0x0180, 0x0180,
                              0x0180, 0x0180, 0x0300, 0x0300, 0x0300, 0x0300, 0x0780, 0x0FC0};
constexpr Letter kLetterTD = {0x7FF8, 0xFE7C, 0x1866, 0x1862, 0x1863, 0x1861, 0x30C1, 0x30C1,
                              0x30C3, 0x30C2, 0x6186, 0x6184, 0x618C, 0x6198, 0x61F0, 0xF3E0};
// clang-format on

struct SystemKind
{
    QStringView text;
    const Letter *letter;
    int palette;
};

// The three typhoon sizes share one letter; the size is not drawn.
// clang-format off
constexpr SystemKind kSystemKinds[] = {
    {u"高  気  圧", &kLetterH,  PalDarkBlue}, // 高__気__圧
    {u"低  気  圧", &kLetterL,  PalDarkRed},  // 低__気__圧
    {u" 大型台風",  &kLetterT,  PalDarkRed},  // _大型台風
    {u" 中型台風",  &kLetterT,  PalDarkRed},  // _中型台風
    {u" 小型台風",  &kLetterT,  PalDarkRed},  // _小型台風
    {u"熱帯低気圧", &kLetterTD, PalDarkRed},  // 熱帯低気圧
};
// clang-format on

constexpr QStringView kLowPressureArea = u"低  圧  部";  // 低__圧__部
constexpr QStringView kHighPressureArea = u"高  圧  部"; // 高__圧__部

} // namespace

std::optional<int> CompassPoint(QStringView text)
{
    const auto *found = std::find_if(std::begin(kDirections), std::end(kDirections),
                                     [&text](const DirectionText &d) { return d.text == text; });
    if (found == std::end(kDirections))
        return std::nullopt;
    return found->step;
}

float GetWindAngle(const QString &text, int index, float x, float y)
{
    const auto *found = std::find_if(std::begin(kDirections), std::end(kDirections),
                                     [&text](const DirectionText &d) { return d.text == text; });
    const int step = found != std::end(kDirections) ? found->step : 1;
    double angle = step * 0.39375;

    if (index != kMountFujiRow) {
        // The meridian through (x, y) meets the vertical central meridian at the pole;
        // 250 rather than the pole's 245 is how the symbols have always been turned.
        const double across = static_cast<double>(x) - 154.0;
        const double down = static_cast<double>(y) + 250.0;
        double turn = 0.0;
        if (down != 0.0)
            turn = std::atan(across / down);
        else if (across != 0.0)
            turn = across > 0.0 ? std::numbers::pi / 2.0
                                : -std::numbers::pi / 2.0; // the limit, instead of a division by zero
        angle -= turn;
    }
    if (angle < 0.0)
        angle += 6.3;
    if (angle > 6.3)
        angle -= 6.3;

    if (text.isEmpty())
        return kNoDirection;
    if (text == kLightWindText)
        return kLightWind;
    if (text == kDirectionUnknownText)
        return kDirectionUnknown;
    return static_cast<float>(angle);
}

bool InNorthHalf(float angle)
{
    return (angle >= 0.0f && angle <= 1.575f) || (angle >= 4.725f && angle <= kFullTurn);
}

void LoadWeatherGlyph(const QString &text, GlyphBuffer &glyph)
{
    glyph.Clear();
    const auto *found = std::find_if(std::begin(kWeatherSymbols), std::end(kWeatherSymbols),
                                     [&text](const WeatherSymbol &w) { return w.text == text; });
    if (found != std::end(kWeatherSymbols))
        std::copy(found->rows.begin(), found->rows.end(), glyph.rows.begin());
}

void LoadSystemGlyph(const QString &text, GlyphBuffer &glyph, QRgb &colour)
{
    glyph.Clear();
    const auto *found = std::find_if(std::begin(kSystemKinds), std::end(kSystemKinds),
                                     [&text](const SystemKind &k) { return k.text == text; });
    if (found == std::end(kSystemKinds))
        return;
    glyph.rows = *found->letter;
    colour = MapPaletteColour(found->palette);
}

QRgb CentreCrossColour(const QString &kind, bool drawMode, QRgb drawingColour)
{
    if (!drawMode)
        return MapPaletteColour(PalBlack);
    if (kind == kLowPressureArea)
        return MapPaletteColour(PalDarkRed);
    if (kind == kHighPressureArea)
        return MapPaletteColour(PalDarkBlue);
    return drawingColour;
}
