/*
 * Reads clocks and kernel counters, and turns series of measurements into printed lines. A single
 * reading means little by itself: callers take one before and one after the work, and the
 * differences form the list that summarise reduces. Nothing is kept between calls.
 */
#include "BenchFigures.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace velmora::bench {

namespace {

double milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

// Sorts its own copy, so the caller's list keeps the measured order that medianRatio pairs by.
Figures summarise(QList<double> values)
{
    Figures figures;
    figures.count = values.size();
    // A count of 0 tells an empty series from one that measured zero.
    if (values.isEmpty())
        return figures;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    // 1, 2, 4, 9 gives (2 + 4) / 2 = 3; 1, 2, 9 gives 2.
    figures.median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    figures.min = values.first();
    figures.max = values.last();
    return figures;
}

double medianRatio(const QList<double> &a, const QList<double> &b)
{
    QList<double> ratios;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        // A zero divisor drops its pair; the longer list's tail has no partner and is ignored.
        if (b[i] > 0)
            ratios.append(a[i] / b[i]);
    }
    return summarise(ratios).median;
}

void printFigures(const QString &label, const Figures &figures, const char *unit)
{
    std::printf("  %-58s median %9.3f %s   max %9.3f %s   (n=%lld)\n", qPrintable(label), figures.median, unit,
                figures.max, unit, qlonglong(figures.count));
}

void printTarget(const QString &label, double value, double limit, const char *unit)
{
    std::printf("  %-58s %9.3f%s   (target <= %.2f%s: %s)\n", qPrintable(label), value, unit, limit, unit,
                value <= limit ? "met" : "MISSED");
}

void printLine(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    // Also pushes out what the other two printers left in the buffer.
    std::fflush(stdout);
}

double wallMilliseconds()
{
    return milliseconds(CLOCK_MONOTONIC);
}

double threadCpuMilliseconds()
{
    return milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double processCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
         + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

qint64 processBytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // Skips the six characters of the label: "rchar: 1234" yields 1234.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace velmora::bench
