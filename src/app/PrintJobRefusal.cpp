#include "app/PrintJobRefusal.h"

#include <QPrinter>
#include <cups/cups.h>

QString PrintJobRefusal(const QPrinter &printer)
{
    // Only a job for a printer goes to CUPS; a PDF file is written by Qt itself, and CUPS
    // would answer about some earlier request.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return {};
    // The status of the last request of this thread: the job Qt has just submitted.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    return QStringLiteral("プリンターが印刷を受け付けませんでした。\n") + QString::fromLocal8Bit(cupsLastErrorString());
}
