#include "app/MainMenuTable.h"

namespace {
using K = MainMenuItem;

// clang-format off
constexpr MainMenuItem kItems[] = {
    {0, K::Menu,      u"mnuFile",                 u"ﾌｧｲﾙ(&F)"},
    {1, K::Command,   u"mnuFileNew",              u"新規作成(&N)"},
    {1, K::Command,   u"mnuFileOpen",             u"開く(&O)"},
    {1, K::Command,   u"mnuFileClose",            u"閉じる(&C)"},
    {1, K::Separator, u"mnuFileBar1",             nullptr},
    {1, K::Command,   u"mnuFileSave",             u"上書き保存(&S)"},
    {1, K::Command,   u"mnuFileSaveAs",           u"名前を付けて保存(&A)..."},
    {1, K::Separator, u"mnuFileBar2",             nullptr},
    {1, K::Menu,      u"mnuFilePrint",            u"印刷(&P)..."},
    {2, K::Command,   u"Print_All",               u"全データ(&A)"},
    {2, K::Command,   u"Print_Kakuti",            u"各地の天気(&K)"},
    {2, K::Command,   u"Print_Houkoku",           u"海洋ブイ及び船舶の報告(&R)"},
    {2, K::Command,   u"Print_Gyogyou",           u"漁業気象(&G)"},
    {2, K::Command,   u"Print_Memo",              u"気象メモ(&M)"},
    {2, K::Command,   u"Print_Tenkizu",           u"天気図(&T)"},
    {1, K::Separator, u"mnuFileBar3",             nullptr},
    {1, K::Menu,      u"mnuFileRecent",           u"最近使ったファイル(&R)"}, // filled by RecentDocumentsMenu
    {1, K::Separator, u"mnuFileBar4",             nullptr},
    {1, K::Command,   u"mnuFileExit",             u"Nimbora の終了(&X)"}, // ordinary space
    {0, K::Menu,      u"mnuEdit",                 u"編集(&E)"},
    {1, K::Command,   u"mnuEditUndo",             u"元に戻す(&U)"},
    {1, K::Separator, u"mnuEditBar1",             nullptr},
    {1, K::Command,   u"mnuEditCut",              u"切り取り(&T)"},
    {1, K::Command,   u"mnuEditCopy",             u"ｺﾋﾟｰ(&C)"},
    {1, K::Command,   u"mnuEditPaste",            u"貼り付け(&P)"},
    {1, K::Command,   u"mnuEditDelete",           u"削除(&D)"},
    {0, K::Menu,      u"mnuView",                 u"表示(&V)"},
    {1, K::Command,   u"Kakuti",                  u"各地の天気(&K)"},
    {1, K::Command,   u"Houkoku",                 u"海洋ブイ及び船舶の報告(&H)"},
    {1, K::Command,   u"Gyogyou",                 u"漁業気象(&G)"},
    {1, K::Command,   u"Tenkizu",                 u"天気図(&T)"},
    {1, K::Command,   u"Kisyomemo",               u"気象メモ(&M)"},
    {1, K::Separator, u"Bar",                     nullptr},
    {1, K::Command,   u"mnuViewBrowser",          u"WWW ブラウザ(&W)"}, // ordinary space
    {1, K::Separator, u"ViewBar2",                nullptr},
    {1, K::Check,     u"mnuViewKeypadAdvance",    u"キーパッドで次の欄へ(&N)"}, // KeypadAdvance
    {0, K::Menu,      u"Drawline",                u"描画(&D)"},
    {1, K::Command,   u"Ondan",                   u"温暖前線(&W)"},
    {1, K::Command,   u"Kanrei",                  u"寒冷前線(&C)"},
    {1, K::Command,   u"Heisoku",                 u"閉塞前線(&O)"},
    {1, K::Command,   u"Teitai",                  u"停滞前線(&S)"},
    {1, K::Separator, u"DrawBar1",                nullptr},
    {1, K::Command,   u"Uiki",                    u"雨域(&R)"},
    {1, K::Command,   u"Muiki",                   u"霧域(&F)"},
    {1, K::Separator, u"DrawBar2",                nullptr},
    {1, K::Command,   u"Temperature",             u"等温線(&T)"},
    {1, K::Menu,      u"Pressure",                u"等圧線(&P)"},
    {2, K::Command,   u"Saisen",                  u"細線(&S)"},
    {2, K::Command,   u"Futosen",                 u"太線(&F)"},
    {2, K::Separator, u"DrawBar3",                nullptr},
    {2, K::Check,     u"EnMode",                  u"円モード(&M)"},
    {1, K::Separator, u"DrawBar4",                nullptr},
    {1, K::Command,   u"Redraw",                  u"再描画(&D)"},
    {1, K::Command,   u"AllEraser",               u"全画面消去(&A)"},
    {1, K::Command,   u"Eraser",                  u"消去(&E)"},
    {1, K::Separator, u"DrawBar5",                nullptr},
    {1, K::Command,   u"mnuDrawUndo",             u"元に戻す"}, // the map window's keys, shown beside
    {1, K::Command,   u"mnuDrawRedo",             u"やり直し"},
    {1, K::Command,   u"mnuDrawZoomIn",           u"拡大"},
    {1, K::Command,   u"mnuDrawZoomOut",          u"縮小"},
    {1, K::Command,   u"mnuDrawZoomReset",        u"等倍"},
    {0, K::Menu,      u"mnuAnalysis",             u"解析(&A)"}, // AnalysisCommands
    {1, K::Check,     u"mnuAnalysisIsobars",      u"等圧線の候補(&I)"},
    {1, K::Check,     u"mnuAnalysisCentres",      u"高気圧・低気圧(&H)"},
    {1, K::Separator, u"mnuAnalysisBar1",         nullptr},
    {1, K::Command,   u"mnuAnalysisCheck",        u"天気図を点検(&C)"},
    {1, K::Command,   u"mnuAnalysisClearMarks",   u"点検の印を消す(&E)"},
    {0, K::Menu,      u"mnuAudio",                u"音声(&O)"}, // the listening aid (ListeningAid)
    {1, K::Command,   u"mnuAudioOpen",            u"録音を開く(&O)..."},
    {1, K::Separator, u"mnuAudioBar1",            nullptr},
    {1, K::Command,   u"mnuAudioPlay",            u"再生／一時停止"}, // function keys, shown beside
    {1, K::Command,   u"mnuAudioBack",            u"5 秒戻る"}, // ordinary spaces
    {1, K::Command,   u"mnuAudioForward",         u"5 秒進む"},
    {1, K::Command,   u"mnuAudioReplayRow",       u"確定した時点から再生"},
    {1, K::Menu,      u"mnuAudioSpeed",           u"速度"},
    {2, K::Check,     u"mnuAudioSpeed50",         u"50 %"},
    {2, K::Check,     u"mnuAudioSpeed60",         u"60 %"},
    {2, K::Check,     u"mnuAudioSpeed70",         u"70 %"},
    {2, K::Check,     u"mnuAudioSpeed80",         u"80 %"},
    {2, K::Check,     u"mnuAudioSpeed90",         u"90 %"},
    {2, K::Check,     u"mnuAudioSpeed100",        u"100 %"},
    {2, K::Check,     u"mnuAudioSpeed110",        u"110 %"},
    {2, K::Check,     u"mnuAudioSpeed120",        u"120 %"},
    {2, K::Check,     u"mnuAudioSpeed130",        u"130 %"},
    {2, K::Check,     u"mnuAudioSpeed140",        u"140 %"},
    {2, K::Check,     u"mnuAudioSpeed150",        u"150 %"},
    {1, K::Command,   u"mnuAudioClose",           u"録音を閉じる"},
    {1, K::Separator, u"mnuAudioBar2",            nullptr},
    {1, K::Command,   u"mnuAudioRecord",          u"録音開始(&R)"},
    {1, K::Command,   u"mnuAudioRecordStop",      u"録音停止"},
    {0, K::Menu,      u"mnuWindow",               u"ｳｨﾝﾄﾞｳ(&W)"},
    {1, K::Command,   u"mnuWindowCascade",        u"重ねて表示(&C)"},
    {1, K::Command,   u"mnuWindowTileHorizontal", u"上下に並べて表示(&H)"},
    {1, K::Command,   u"mnuWindowTileVertical",   u"左右に並べて表示(&V)"},
    {1, K::Command,   u"mnuWindowArrangeIcons",   u"ｱｲｺﾝの整列(&A)"},
    {0, K::Menu,      u"mnuManual",               u"ﾏﾆｭｱﾙ(&M)"},
    {1, K::Menu,      u"mnuHelpContents",         u"目次(&C)"},
    {2, K::Command,   u"Mokuji_1",                u"１．はじめに(&1)"},
    {2, K::Command,   u"Mokuji_2",                u"２．ソフトウェア動作環境(&2)"},
    {2, K::Command,   u"Mokuji_3",                u"３．メニューバー(&3)"},
    {2, K::Command,   u"Mokuji_4",                u"４．各地の天気(&4)"},
    {2, K::Command,   u"Mokuji_5",                u"５．海洋ブイ及び船舶の報告(&5)"},
    {2, K::Command,   u"Mokuji_6",                u"６．漁業気象(&6)"},
    {2, K::Command,   u"Mokuji_7",                u"７．天気図(&7)"},
    {2, K::Command,   u"Mokuji_8",                u"８．気象メモ(&8)"},
    {2, K::Command,   u"Mokuji_9",                u"９．WWWブラウザ(&9)"},
    {1, K::Separator, u"mnuHelpBar1",             nullptr},
    {1, K::Command,   u"mnuHelpAbout",            u"ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
};
// clang-format on
} // namespace

std::span<const MainMenuItem> MainMenuItems()
{
    return kItems;
}
