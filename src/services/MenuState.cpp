#include "services/MenuState.h"

namespace {
const QString kFileItemsNeedingDocument[] = {QStringLiteral("mnuFilePrint"), QStringLiteral("mnuFileSave"),
                                             QStringLiteral("mnuFileSaveAs"), QStringLiteral("mnuFileClose")};
const QString kView = QStringLiteral("mnuView");
const QString kWindow = QStringLiteral("mnuWindow");
const QString kDraw = QStringLiteral("Drawline");
const QString kEdit = QStringLiteral("mnuEdit");
// The Analysis menu works on the map window only; it follows the window's activation.
const QString kAnalysis = QStringLiteral("mnuAnalysis");
} // namespace

void MenuState::DocumentClosed()
{
    for (const QString &name : kFileItemsNeedingDocument)
        SetEnabled(name, false);
    for (const QString &name : {kView, kWindow, kDraw, kEdit, kAnalysis})
        SetEnabled(name, false);
}

void MenuState::DocumentOpened()
{
    for (const QString &name : kFileItemsNeedingDocument)
        SetEnabled(name, true);
}

void MenuState::StationSheetFilled()
{
    SetEnabled(kView, true);
    SetEnabled(kWindow, true);
    SetEnabled(kDraw, false);
    SetEnabled(kEdit, false);
    SetEnabled(kAnalysis, false);
}

void MenuState::StationSheetActivated()
{
    SetEnabled(kDraw, false);
    SetEnabled(kEdit, false);
    SetEnabled(kAnalysis, false);
}

void MenuState::MapWindowActive(bool active)
{
    SetEnabled(kDraw, active);
    SetEnabled(kAnalysis, active);
}

void MenuState::NoMapWindow()
{
    SetEnabled(kAnalysis, false);
}

void MenuState::MemoWindowActive(bool active)
{
    SetEnabled(kEdit, active);
}

void MenuState::MapCommandsChanged(const MapCommands &can)
{
    SetEnabled(QStringLiteral("mnuDrawUndo"), can.undo);
    SetEnabled(QStringLiteral("mnuDrawRedo"), can.redo);
    SetEnabled(QStringLiteral("mnuDrawZoomIn"), can.zoomIn);
    SetEnabled(QStringLiteral("mnuDrawZoomOut"), can.zoomOut);
    SetEnabled(QStringLiteral("mnuDrawZoomReset"), can.zoomReset);
}

void MenuState::RecordingOpened(bool open)
{
    for (const char16_t *name : {u"mnuAudioPlay", u"mnuAudioBack", u"mnuAudioForward", u"mnuAudioReplayRow",
                                 u"mnuAudioSpeed", u"mnuAudioClose"})
        SetEnabled(QString::fromUtf16(name), open);
}

void MenuState::RecorderRunning(bool running)
{
    SetEnabled(QStringLiteral("mnuAudioRecord"), !running);
    SetEnabled(QStringLiteral("mnuAudioRecordStop"), running);
}
