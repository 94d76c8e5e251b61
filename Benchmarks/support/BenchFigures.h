#pragma once

#include <QList>
#include <QString>

namespace velmora::bench {

// The summary every benchmark prints for a series of measurements.
struct Figures {
    double median = 0;
    double max = 0;
    double min = 0;
    qsizetype count = 0;
};

Figures summarise(QList<double> values);
// The median of the ratios of measurements taken in turn (a[i] / b[i]): steadier than a ratio of
// medians on a machine whose load drifts.
double medianRatio(const QList<double> &a, const QList<double> &b);

// "label   median 1.234 ms   max 2.345 ms   (n=9)", aligned.
void printFigures(const QString &label, const Figures &figures, const char *unit = "ms");
// "label   1.23 (target ≤ 1.30: met)": a ratio or another figure checked against its limit.
void printTarget(const QString &label, double value, double limit, const char *unit = "");
void printLine(const QString &text);

// The monotonic clock and the calling thread's CPU time, in milliseconds.
double wallMilliseconds();
double threadCpuMilliseconds();
// User plus system time of the whole process.
double processCpuMilliseconds();
// The bytes the whole process has read so far through read system calls (files, sockets, pipes:
// "rchar" of /proc/self/io); -1 where that file cannot be read.
qint64 processBytesRead();

} // namespace velmora::bench
