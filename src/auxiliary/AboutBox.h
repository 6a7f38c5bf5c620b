#pragma once

#include <QDialog>

class SysInfoLauncher;
class QLabel;
class QPushButton;

// The about box (WindowNames::About(), "ﾊﾞｰｼﾞｮﾝ情報"): the logo, the program's title and version,
// our slogan, "OK" (also Enter and Escape) and the button that starts the system's
// information tool.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    // logoPath: the logo picture; a missing picture leaves its place empty.
    AboutBox(SysInfoLauncher &sysInfo, const QString &logoPath, QWidget *parent = nullptr);

private:
    SysInfoLauncher &m_sysInfo;
    QLabel *m_icon;
    QLabel *m_title;
    QLabel *m_version;
    QPushButton *m_ok;
    QPushButton *m_sysInfoButton;
};
