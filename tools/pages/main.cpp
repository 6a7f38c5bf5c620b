// Makes the pictures that come with the program: the nine manual pages from their
// chapter files (HTML, one per chapter) and the about box's logo. Uses QtGui only.
//
//   nimbora-pages --out DIR [--logo] CHAPTER.html...
//
// Each chapter file starts with a line "<!-- page N WIDTHxHEIGHT -->" that gives its
// page number and picture size in pixels; the page becomes DIR/MANUALN.PNG. Pictures in
// a chapter are found relative to the chapter file. A chapter longer than its page is
// cut at the page's foot and reported.
#include "DrawLogo.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

namespace {
constexpr int kMargin = 14; // pixels around the text of a page

void report(const QString &text)
{
    std::fprintf(stderr, "nimbora-pages: %s\n", qPrintable(text));
}

// Writes image to path through a temporary file, so that a broken run leaves no half page.
bool saveAtomically(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        report(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

bool renderChapter(const QString &chapterPath, const QString &outFolder)
{
    QFile file(chapterPath);
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("cannot read %1").arg(chapterPath));
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression header(QStringLiteral("^<!--\\s*page\\s+(\\d)\\s+(\\d+)x(\\d+)\\s*-->"));
    const QRegularExpressionMatch match = header.match(html);
    if (!match.hasMatch()) {
        report(QStringLiteral("%1: the first line must be <!-- page N WIDTHxHEIGHT -->").arg(chapterPath));
        return false;
    }
    const int page = match.captured(1).toInt();
    const QSize size(match.captured(2).toInt(), match.captured(3).toInt());

    QTextDocument doc;
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(chapterPath).absolutePath() + QLatin1Char('/')));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(13);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: 19px; color: #12325a; margin-bottom: 6px; }"
                       "h2 { font-size: 15px; color: #12325a; margin-top: 10px; margin-bottom: 3px; }"
                       "p { margin-top: 2px; margin-bottom: 4px; }"
                       "li { margin-bottom: 1px; }"
                       "td, th { padding: 2px 4px; }"
                       "th { background-color: #dde8f3; }"
                       ".key { background-color: #eeeeee; }"
                       ".note { color: #555555; }"));
    doc.setHtml(html);
    doc.setTextWidth(size.width() - 2 * kMargin);

    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dots per inch
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(kMargin, kMargin);
    const QRectF clip(0, 0, size.width() - 2 * kMargin, size.height() - 2 * kMargin);
    doc.drawContents(&painter, clip);
    painter.end();

    const qreal used = doc.size().height();
    if (used > clip.height())
        report(QStringLiteral("%1: the text is %2 pixels long, the page holds %3; the rest is cut")
                   .arg(chapterPath)
                   .arg(used)
                   .arg(clip.height()));
    return saveAtomically(image, QStringLiteral("%1/MANUAL%2.PNG").arg(outFolder).arg(page));
}
} // namespace

int main(int argc, char *argv[])
{
    // Pages are drawn into images only; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = QCoreApplication::arguments().mid(1);
    QString out;
    bool logo = false;
    QStringList chapters;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == u"--logo")
            logo = true;
        else
            chapters << args[i];
    }
    if (out.isEmpty()) {
        report(QStringLiteral("usage: nimbora-pages --out DIR [--logo] CHAPTER.html..."));
        return 2;
    }
    if (!QDir().mkpath(out)) {
        report(QStringLiteral("cannot make %1").arg(out));
        return 1;
    }

    bool ok = true;
    if (logo)
        ok = saveAtomically(DrawLogo(96), out + QStringLiteral("/LOGO.PNG")) && ok;
    for (const QString &chapter : chapters)
        ok = renderChapter(chapter, out) && ok;
    return ok ? 0 : 1;
}
