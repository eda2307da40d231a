/*
 * Default behaviour of a simulated interface, with answers framed into fixed-size input reports.
 */
#include "tests/support/SimulatedHidInterface.h"

#include "platform/HidBackend.h"

bool SimulatedHidInterface::feature(const QByteArray&)
{
    return true;
}

QByteArray SimulatedHidInterface::inputReport(const QByteArray& answer) const
{
    constexpr int ReportSize = HidBackend::ReportSize;
    QByteArray report(ReportSize, '\0');
    report[1] = char(answer.size() & 0xFF);
    report[2] = char(answer.size() >> 8);
    // As many bytes are removed as inserted, so the report keeps its fixed length.
    report.replace(3, qMin(answer.size(), ReportSize - 3), answer.left(ReportSize - 3));
    return report;
}

void SimulatedHidInterface::noteBusEvent(const QString&)
{
}
