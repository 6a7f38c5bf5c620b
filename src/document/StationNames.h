#pragma once

#include <QString>

// The station names of the station sheet, row by row (index 0 is row 1). They are
// display labels padded to one width with ordinary spaces and ideographic spaces (U+3000,
// written as \u3000); every space belongs to the name. Row order is the station order of
// the document and of the station position file.
namespace StationNames {
inline constexpr int kCount = 55;

// Main stations, shown in column 0.
inline const QString kMain[kCount] = {
    QStringLiteral("石\u3000 垣 \u3000島"),     // 1
    QStringLiteral("那\u3000\u3000\u3000  覇"), // 2
    QStringLiteral("南 大\u3000東 島"),         // 3
    QStringLiteral("名  \u3000\u3000\u3000瀬"), // 4
    QStringLiteral("鹿 \u3000児 \u3000島"),     // 5
    QStringLiteral("福  \u3000\u3000\u3000江"), // 6
    QStringLiteral("厳  \u3000\u3000\u3000原"), // 7
    QStringLiteral("足 \u3000摺 \u3000岬"),     // 8
    QStringLiteral("室 \u3000戸 \u3000岬"),     // 9
    QStringLiteral("広  \u3000\u3000\u3000島"), // 10
    QStringLiteral("浜  \u3000\u3000\u3000田"), // 11
    QStringLiteral("西  \u3000\u3000\u3000郷"), // 12
    QStringLiteral("大 \u3000\u3000\u3000 阪"), // 13
    QStringLiteral("潮  \u3000\u3000\u3000岬"), // 14
    QStringLiteral("八 \u3000丈 \u3000島"),     // 15
    QStringLiteral("大  \u3000\u3000\u3000島"), // 16
    QStringLiteral("御 \u3000前 \u3000崎"),     // 17
    QStringLiteral("銚  \u3000\u3000\u3000子"), // 18
    QStringLiteral("前  \u3000\u3000\u3000橋"), // 19
    QStringLiteral("小 \u3000名 \u3000浜"),     // 20
    QStringLiteral("輪  \u3000\u3000\u3000島"), // 21
    QStringLiteral("相 \u3000\u3000\u3000 川"), // 22
    QStringLiteral("石\u3000\u3000\u3000  巻"), // 23
    QStringLiteral("宮  \u3000\u3000\u3000古"), // 24
    QStringLiteral("秋  \u3000\u3000\u3000田"), // 25
    QStringLiteral("函 \u3000\u3000\u3000 館"), // 26
    QStringLiteral("浦\u3000\u3000\u3000  河"), // 27
    QStringLiteral("根  \u3000\u3000\u3000室"), // 28
    QStringLiteral("稚  \u3000\u3000\u3000内"), // 29
    QStringLiteral("シ \u3000ス \u3000カ"),     // 30
    QStringLiteral("ウルップ  島"),             // 31
    QStringLiteral("松 \u3000輪 \u3000島"),     // 32
    QStringLiteral("ﾊ ﾊﾞ ﾛ ﾌ ｽ ｸ"),             // 33
    QStringLiteral("テチューヘ"),               // 34
    QStringLiteral("ウ ラ\u3000ジ オ"),         // 35
    QStringLiteral("ソ \u3000ウ \u3000ル"),     // 36
    QStringLiteral("ウルルン  島"),             // 37
    QStringLiteral("釜  \u3000\u3000\u3000山"), // 38
    QStringLiteral("モ \u3000ッ \u3000ポ"),     // 39
    QStringLiteral("済\u3000 州 \u3000島"),     // 40
    QStringLiteral("台 \u3000\u3000\u3000 北"), // 41
    QStringLiteral("恒  \u3000\u3000\u3000春"), // 42
    QStringLiteral("長 \u3000\u3000\u3000 春"), // 43
    QStringLiteral("北\u3000\u3000\u3000  京"), // 44
    QStringLiteral("大  \u3000\u3000\u3000連"), // 45
    QStringLiteral("チ ン\u3000タ オ"),         // 46
    QStringLiteral("上  \u3000\u3000\u3000海"), // 47
    QStringLiteral("漢 \u3000\u3000\u3000 口"), // 48
    QStringLiteral("ア \u3000モ \u3000イ"),     // 49
    QStringLiteral("香  \u3000\u3000\u3000港"), // 50
    QStringLiteral("バ \u3000ス \u3000コ"),     // 51
    QStringLiteral("マ \u3000ニ\u3000 ラ"),     // 52
    QStringLiteral("父  \u3000\u3000\u3000島"), // 53
    QStringLiteral("南 \u3000鳥 \u3000島"),     // 54
    QStringLiteral("富\u3000 士\u3000 山"),     // 55
};

// Auxiliary stations, shown in column 6. Row 1 and main row 24 read alike: two stations.
inline const QString kAuxiliary[kCount] = {
    QStringLiteral("宮  \u3000\u3000\u3000古"), // 1
    QStringLiteral("ラ \u3000サ \u3000島"),     // 2
    QStringLiteral("種 \u3000子\u3000 島"),     // 3
    QStringLiteral("宮\u3000\u3000\u3000  崎"), // 4
    QStringLiteral("長\u3000\u3000\u3000  崎"), // 5
    QStringLiteral("大  \u3000\u3000\u3000分"), // 6
    QStringLiteral("福 \u3000\u3000\u3000 岡"), // 7
    QStringLiteral("松\u3000\u3000\u3000  山"), // 8
    QStringLiteral("高  \u3000\u3000\u3000松"), // 9
    QStringLiteral("米  \u3000\u3000\u3000子"), // 10
    QStringLiteral("舞  \u3000\u3000\u3000鶴"), // 11
    QStringLiteral("尾 \u3000\u3000\u3000 鷲"), // 12
    QStringLiteral("名 \u3000古 \u3000屋"),     // 13
    QStringLiteral("東  \u3000\u3000\u3000京"), // 14
    QStringLiteral("宇 \u3000都 \u3000宮"),     // 15
    QStringLiteral("金  \u3000\u3000\u3000沢"), // 16
    QStringLiteral("新 \u3000\u3000\u3000 潟"), // 17
    QStringLiteral("八\u3000\u3000\u3000  戸"), // 18
    QStringLiteral("仙  \u3000\u3000\u3000台"), // 19
    QStringLiteral("酒 \u3000\u3000\u3000 田"), // 20
    QStringLiteral("青\u3000\u3000\u3000  森"), // 21
    QStringLiteral("札\u3000\u3000\u3000  幌"), // 22
    QStringLiteral("旭\u3000\u3000\u3000  川"), // 23
    QStringLiteral("網\u3000\u3000\u3000  走"), // 24
    QStringLiteral("留\u3000\u3000\u3000  萌"), // 25
    QStringLiteral("エ ス\u3000ト ル"),         // 26
    QStringLiteral("シムシル  島"),             // 27
    QStringLiteral("パラムシル島"),             // 28
    QStringLiteral("ﾍﾟﾄﾛﾊﾌﾞﾛﾌｽｸ"),              // 29
    QStringLiteral("テ ル\u3000ネ イ"),         // 30
    QStringLiteral("ジョ ー シン"),             // 31
    QStringLiteral("仁  \u3000\u3000\u3000川"), // 32
    QStringLiteral("浦 \u3000\u3000\u3000 項"), // 33
    QStringLiteral("チ チ\u3000ハ ル"),         // 34
    QStringLiteral("ハ イ\u3000ラ ル"),         // 35
    QStringLiteral("延  \u3000\u3000\u3000安"), // 36
    QStringLiteral("太 \u3000\u3000\u3000 原"), // 37
    QStringLiteral("天\u3000\u3000\u3000  津"), // 38
    QStringLiteral("シ\u3000 ン\u3000 陽"),     // 39
    QStringLiteral("営 \u3000\u3000\u3000 口"), // 40
    QStringLiteral("台\u3000\u3000\u3000  中"), // 41
    QStringLiteral("煙\u3000\u3000\u3000  台"), // 42
    QStringLiteral("徐\u3000\u3000\u3000  州"), // 43
    QStringLiteral("南\u3000\u3000\u3000  京"), // 44
    QStringLiteral("抗\u3000\u3000\u3000  州"), // 45
    QStringLiteral("南\u3000\u3000\u3000  昌"), // 46
    QStringLiteral("ス ワ\u3000ト ウ"),         // 47
    QStringLiteral("広\u3000\u3000\u3000  州"), // 48
    QStringLiteral("プ ラ\u3000タ ス"),         // 49
    QStringLiteral("ア ッ\u3000パ リ"),         // 50
    QStringLiteral("ラ ワ\u3000ー グ"),         // 51
    QStringLiteral("沖 の\u3000鳥 島"),         // 52
    QStringLiteral("硫 \u3000黄\u3000 島"),     // 53
    QStringLiteral("バグアン  島"),             // 54
    QStringLiteral("サイパン  島"),             // 55
};
} // namespace StationNames
