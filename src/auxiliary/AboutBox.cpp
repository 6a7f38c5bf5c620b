/*
 * Builds the whole about dialog in its constructor: the logo on the left, then a column of title,
 * version, license and four-line slogan, a sunken rule and a right-aligned button row. OK accepts
 * the dialog. The other button asks the launcher passed in to start the system information tool,
 * with this dialog as the argument. The size is fixed once from the finished layout.
 */
#include "auxiliary/AboutBox.h"

#include "auxiliary/AuxiliaryTexts.h"
#include "auxiliary/SysInfoLauncher.h"
#include "document/Version.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(SysInfoLauncher &sysInfo, const QString &logoPath, QWidget *parent)
    : QDialog(parent), m_sysInfo(sysInfo), m_icon(new QLabel(this)), m_title(new QLabel(this)),
      m_version(new QLabel(this)), m_ok(new QPushButton(QString::fromUtf16(AuxiliaryTexts::kOk), this)),
      m_sysInfoButton(new QPushButton(QString::fromUtf16(AuxiliaryTexts::kSysInfoButton), this))
{
    setWindowTitle(QString::fromUtf16(AuxiliaryTexts::kAboutCaption));
    m_icon->setObjectName(QStringLiteral("picIcon"));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_sysInfoButton->setObjectName(QStringLiteral("cmdSysInfo"));

    m_title->setText(QString::fromUtf16(AuxiliaryTexts::kAboutTitle));
    m_version->setText(QStringLiteral("Version ") + VersionText());

    auto *license = new QLabel(QString::fromUtf16(AuxiliaryTexts::kLicense), this);
    license->setObjectName(QStringLiteral("lblLicense"));

    const QPixmap logo(logoPath);
    m_icon->setPixmap(logo);
    // Without a readable picture the label still takes a 96 by 96 place, so the text column does
    // not shift left.
    m_icon->setFixedSize(logo.isNull() ? QSize(96, 96) : logo.size());
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    QFont titleFont = m_title->font();
    // The title is 8 points above the default font, e.g. 9 pt becomes 17 pt.
    titleFont.setPointSize(titleFont.pointSize() + 8);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    auto *slogan = new QLabel(this);
    slogan->setObjectName(QStringLiteral("lblSlogan"));
    QStringList lines;
    for (const char16_t *line : AuxiliaryTexts::kSlogan)
        lines << QString::fromUtf16(line);
    slogan->setText(lines.join(QLatin1Char('\n')));
    QFont sloganFont = slogan->font();
    sloganFont.setItalic(true);
    sloganFont.setPointSize(sloganFont.pointSize() + 2);
    slogan->setFont(sloganFont);
    slogan->setStyleSheet(QStringLiteral("color: #1f4e79;"));

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // OK is both the default and the cancel button: Enter and Escape close the box.
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    // Only OK is auto-default, so Enter presses OK even while the system information button has
    // the focus.
    m_sysInfoButton->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // The launcher is held by reference, so it must outlive this dialog.
    connect(m_sysInfoButton, &QPushButton::clicked, this, [this] { m_sysInfo.StartSysInfo(this); });

    auto *text = new QVBoxLayout;
    text->addWidget(m_title);
    text->addWidget(m_version);
    text->addWidget(license);
    text->addSpacing(10);
    text->addWidget(slogan);
    text->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addWidget(m_icon, 0, Qt::AlignTop);
    top->addSpacing(16);
    top->addLayout(text, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_sysInfoButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // Fixed only after every widget is in the layout, so the hint covers them all. The width is at
    // least 400 pixels, and the user cannot resize the box.
    setFixedSize(sizeHint().expandedTo(QSize(400, 0)));
    // Given the focus explicitly, so the box opens ready for Enter.
    m_ok->setFocus();
}
