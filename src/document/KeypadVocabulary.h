#pragma once

#include <QString>

// The keypads of the entry sheets: what each button shows and what it writes
// into the grid, by button index. The written texts are the vocabulary of the code tables
// and of stored documents, so every space in them counts (all ordinary spaces; the
// comments show each as "_"). Captions may hold ideographic spaces (U+3000, \u3000).
namespace KeypadVocabulary {
// Number keypad: digits 0-9, then the decimal point, clear, confirm and minus.
inline constexpr int kNumberCount = 14;
inline constexpr int kPoint = 10;
inline constexpr int kClear = 11;
inline constexpr int kConfirm = 12;
inline constexpr int kMinus = 13;
inline const QString kNumberCaption[kNumberCount] = {
    QStringLiteral("0"), QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"), QStringLiteral("9"),
    QStringLiteral("."), QStringLiteral("AC"), QStringLiteral("CR"), QStringLiteral("-")};

// Direction keypad: the sixteen compass points clockwise from north, then the light
// wind and the unclear direction (the fishery sheet has only the sixteen).
inline constexpr int kDirectionCount = 18;
inline constexpr int kCompassCount = 16;
inline constexpr int kLightWindButton = 16;
inline constexpr int kUnknownDirectionButton = 17;
inline const QString kDirectionCaption[kDirectionCount] = {
    QStringLiteral("北"),     QStringLiteral("北北東"), QStringLiteral("北東"), QStringLiteral("東北東"),
    QStringLiteral("東"),     QStringLiteral("東南東"), QStringLiteral("南東"), QStringLiteral("南南東"),
    QStringLiteral("南"),     QStringLiteral("南南西"), QStringLiteral("南西"), QStringLiteral("西南西"),
    QStringLiteral("西"),     QStringLiteral("西北西"), QStringLiteral("北西"), QStringLiteral("北北西"),
    QStringLiteral("風弱く"), QStringLiteral("不明"),
};
inline const QString kDirectionText[kDirectionCount] = {
    QStringLiteral("  北"),   // __北
    QStringLiteral("北北東"), // 北北東
    QStringLiteral("北  東"), // 北__東
    QStringLiteral("東北東"), // 東北東
    QStringLiteral("  東"),   // __東
    QStringLiteral("東南東"), // 東南東
    QStringLiteral("南  東"), // 南__東
    QStringLiteral("南南東"), // 南南東
    QStringLiteral("  南"),   // __南
    QStringLiteral("南南西"), // 南南西
    QStringLiteral("南  西"), // 南__西
    QStringLiteral("西南西"), // 西南西
    QStringLiteral("  西"),   // __西
    QStringLiteral("西北西"), // 西北西
    QStringLiteral("北  西"), // 北__西
    QStringLiteral("北北西"), // 北北西
    QStringLiteral("風弱く"), // 風弱く
    QStringLiteral("不  明"), // 不__明
};
// The light-wind text: a wind force beside it stays empty.
inline const QString kLightWind = kDirectionText[kLightWindButton];

// Weather keypad, three buttons a row. The last three (heavy snow, heavy thunder, dust
// haze) came after the first eighteen: programs that know only those draw nothing for them.
inline constexpr int kWeatherCount = 21;
inline const QString kWeatherCaption[kWeatherCount] = {
    QStringLiteral("快  晴"),     // 快__晴
    QStringLiteral("晴"),         // 晴
    QStringLiteral("曇\u3000り"), // 曇□り
    QStringLiteral("煙\u3000霧"), // 煙□霧
    QStringLiteral("雨"),         // 雨
    QStringLiteral("にわか雨"),   // にわか雨
    QStringLiteral("霧\u3000雨"), // 霧□雨
    QStringLiteral("雨強し"),     // 雨強し
    QStringLiteral("雷\u3000雨"), // 雷□雨
    QStringLiteral("ひょう"),     // ひょう
    QStringLiteral("みぞれ"),     // みぞれ
    QStringLiteral("霧又氷霧"),   // 霧又氷霧
    QStringLiteral("雪"),         // 雪
    QStringLiteral("にわか雪"),   // にわか雪
    QStringLiteral("あられ"),     // あられ
    QStringLiteral("地吹雪"),     // 地吹雪
    QStringLiteral("砂塵嵐"),     // 砂塵嵐
    QStringLiteral("不\u3000明"), // 不□明
    QStringLiteral("雪強し"),     // 雪強し
    QStringLiteral("雷強し"),     // 雷強し
    QStringLiteral("ちり煙霧"),   // ちり煙霧
};
inline const QString kWeatherText[kWeatherCount] = {
    QStringLiteral("  快  晴"), // __快__晴
    QStringLiteral("    晴"),   // ____晴
    QStringLiteral("  曇  り"), // __曇__り
    QStringLiteral("  煙  霧"), // __煙__霧
    QStringLiteral("    雨"),   // ____雨
    QStringLiteral("にわか雨"), // にわか雨
    QStringLiteral("  霧  雨"), // __霧__雨
    QStringLiteral("雨 強 し"), // 雨_強_し
    QStringLiteral("  雷  雨"), // __雷__雨
    QStringLiteral("ひ ょ う"), // ひ_ょ_う
    QStringLiteral("み ぞ れ"), // み_ぞ_れ
    QStringLiteral("霧又氷霧"), // 霧又氷霧
    QStringLiteral("    雪"),   // ____雪
    QStringLiteral("にわか雪"), // にわか雪
    QStringLiteral("あ ら れ"), // あ_ら_れ
    QStringLiteral("地 吹 雪"), // 地_吹_雪
    QStringLiteral("砂 塵 嵐"), // 砂_塵_嵐
    QStringLiteral("  不  明"), // __不__明
    QStringLiteral("雪 強 し"), // 雪_強_し
    QStringLiteral("雷 強 し"), // 雷_強_し
    QStringLiteral("ちり煙霧"), // ちり煙霧
};

// Kind keypad of the fishery sheet: the two states of a pressure system (written into
// the state column), then its eight kinds (written into the kind column).
inline constexpr int kKindCount = 10;
inline constexpr int kStateCount = 2; // indices 0 and 1 are states, the rest kinds
inline const QString kKindCaption[kKindCount] = {
    QStringLiteral("発   達   中"), // 発___達___中
    QStringLiteral("衰   退   中"), // 衰___退___中
    QStringLiteral("高   気   圧"), // 高___気___圧
    QStringLiteral("低   気   圧"), // 低___気___圧
    QStringLiteral("高   圧   部"), // 高___圧___部
    QStringLiteral("低   圧   部"), // 低___圧___部
    QStringLiteral("大 型 台 風"),  // 大_型_台_風
    QStringLiteral("中 型 台 風"),  // 中_型_台_風
    QStringLiteral("小 型 台 風"),  // 小_型_台_風
    QStringLiteral("熱帯低気圧"),   // 熱帯低気圧
};
inline const QString kKindText[kKindCount] = {
    QStringLiteral("発達中"),     // 発達中
    QStringLiteral("衰退中"),     // 衰退中
    QStringLiteral("高  気  圧"), // 高__気__圧
    QStringLiteral("低  気  圧"), // 低__気__圧
    QStringLiteral("高  圧  部"), // 高__圧__部
    QStringLiteral("低  圧  部"), // 低__圧__部
    QStringLiteral(" 大型台風"),  // _大型台風
    QStringLiteral(" 中型台風"),  // _中型台風
    QStringLiteral(" 小型台風"),  // _小型台風
    QStringLiteral("熱帯低気圧"), // 熱帯低気圧
};

// Typed codes: the keys that choose a button from the keyboard, by button index, shown
// small on each button. Lower case; typed letters count in either case. No code begins
// another, so a code is whole the moment its last key is typed and never waits.
// Directions: two digits, the numeric keypad read as a compass (8 north, 6 east, 2 south,
// 4 west, the corner keys the points between them). The first digit is the point the name
// begins with, the second the point it leans to, the same digit again for one of the
// eight points: 北 88, 北北東 89, 北東 99, 東北東 69. The middle key twice is the light
// wind, 0 twice the unclear direction. (One digit for the eight points would make a
// figure typed straight after them a point between: 南 with force 1 would read 南南西.)
inline const QString kDirectionCode[kDirectionCount] = {
    QStringLiteral("88"), QStringLiteral("89"), QStringLiteral("99"), QStringLiteral("69"), QStringLiteral("66"),
    QStringLiteral("63"), QStringLiteral("33"), QStringLiteral("23"), QStringLiteral("22"), QStringLiteral("21"),
    QStringLiteral("11"), QStringLiteral("41"), QStringLiteral("44"), QStringLiteral("47"), QStringLiteral("77"),
    QStringLiteral("87"), QStringLiteral("55"), QStringLiteral("00"),
};
// Weather kinds: two letters of the reading. A kind of one word takes its first two
// letters (はれ ha, くもり ku); a kind of two words the first letter of each (にわか雨 na,
// 雨強し at, ちり煙霧 ce).
inline const QString kWeatherCode[kWeatherCount] = {
    QStringLiteral("ka"), // 快晴 kaisei
    QStringLiteral("ha"), // 晴 hare
    QStringLiteral("ku"), // 曇り kumori
    QStringLiteral("en"), // 煙霧 enmu
    QStringLiteral("am"), // 雨 ame
    QStringLiteral("na"), // にわか雨 niwaka ame
    QStringLiteral("ki"), // 霧雨 kirisame
    QStringLiteral("at"), // 雨強し ame tsuyoshi
    QStringLiteral("ra"), // 雷雨 raiu
    QStringLiteral("hy"), // ひょう hyou
    QStringLiteral("mi"), // みぞれ mizore
    QStringLiteral("kh"), // 霧又氷霧 kiri, hyoumu
    QStringLiteral("yu"), // 雪 yuki
    QStringLiteral("ny"), // にわか雪 niwaka yuki
    QStringLiteral("ar"), // あられ arare
    QStringLiteral("ji"), // 地吹雪 jifubuki
    QStringLiteral("sa"), // 砂塵嵐 sajinarashi
    QStringLiteral("fu"), // 不明 fumei
    QStringLiteral("yt"), // 雪強し yuki tsuyoshi
    QStringLiteral("rt"), // 雷強し rai tsuyoshi
    QStringLiteral("ce"), // ちり煙霧 chiri enmu
};
// Pressure-system states and kinds, by the same rule as the weather kinds.
inline const QString kKindCode[kKindCount] = {
    QStringLiteral("ha"), // 発達中 hattatsuchuu
    QStringLiteral("su"), // 衰退中 suitaichuu
    QStringLiteral("kk"), // 高気圧 kou kiatsu
    QStringLiteral("tk"), // 低気圧 tei kiatsu
    QStringLiteral("kb"), // 高圧部 kouatsu bu
    QStringLiteral("tb"), // 低圧部 teiatsu bu
    QStringLiteral("ot"), // 大型台風 oogata taifuu
    QStringLiteral("ct"), // 中型台風 chuugata taifuu
    QStringLiteral("kt"), // 小型台風 kogata taifuu
    QStringLiteral("nt"), // 熱帯低気圧 nettai teikiatsu
};

// Title labels of the keypads (ordinary spaces).
inline const QString kWindDirectionTitle = QStringLiteral("    Wind Direction   ");
inline const QString kWeatherTitle = QStringLiteral("天  気");
// The fishery sheet's direction ring (movement and wind radii) and kind keypad.
inline const QString kProgressDirectionTitle = QStringLiteral("Progress Direction");
inline const QString kKindTitle = QStringLiteral("気  象  内  容");
} // namespace KeypadVocabulary
