// Prints what one keystroke in the app picker's search costs with a thousand apps: the filter
// alone and the whole screen state (rows, badges, labels), each as median and worst over typing
// and erasing a query, against the 5 ms target; then, against a 16 ms frame, the state applied
// to the list view and painted, and one scroll step through the whole list, painted.
#include "AppPickerListView.h"
#include "AppPickerState.h"
#include "AppSearchIndex.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

constexpr int appCount = 1000;
constexpr double keystrokeTargetMs = 5.0;
constexpr double frameMs = 16.0;

QList<InstalledApp> syntheticApps()
{
    const QStringList words{"Studio", "Café", "Notes", "Agent", "Pixel", "Straße", "Mail", "Code", "Flow", "Vision"};
    QList<InstalledApp> apps;
    for (int i = 0; i < appCount; ++i) {
        const QString name = words.at(i % words.size()) + QStringLiteral(" ") + words.at((i / 10) % words.size())
            + QStringLiteral(" %1").arg(i);
        apps.append(InstalledApp{QStringLiteral("/Applications/%1.app").arg(name), name,
                                 QStringLiteral("com.vendor%1.app%2").arg(i % 37).arg(i), {}, {}, {}});
    }
    return apps;
}

// Each query of typing `text` one character at a time, then erasing it.
QStringList keystrokes(const QString &text)
{
    QStringList queries;
    for (int i = 1; i <= text.size(); ++i)
        queries.append(text.left(i));
    for (int i = text.size() - 1; i >= 0; --i)
        queries.append(text.left(i));
    return queries;
}

struct Figures {
    double median = 0;
    double worst = 0;
};

Figures measure(const QStringList &queries, int rounds, const std::function<void(const QString &)> &step)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &query : queries) {
            timer.start();
            step(query);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    return Figures{times.at(times.size() / 2), times.back()};
}

void print(const char *what, const Figures &figures, double target)
{
    std::printf("  %-40s median %6.3f ms   max %6.3f ms   %s %.0f ms\n", what, figures.median, figures.worst,
                figures.worst <= target ? "within" : "OVER", target);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    AppPickerState::Inputs inputs;
    inputs.apps = syntheticApps();
    inputs.agentApps = inputs.apps.first(8);
    inputs.recentApps = inputs.apps.first(12);
    inputs.scope = AppPickerScope::all;
    QHash<QString, AppModel::ProgressSummary> progress;
    for (int i = 0; i < inputs.apps.size(); ++i)
        progress.insert(inputs.apps.at(i).id(), AppModel::ProgressSummary{i % 4, 4 + i % 3});
    inputs.progress = [&progress](const InstalledApp &each) { return progress.value(each.id()); };

    QElapsedTimer timer;
    timer.start();
    const AppSearchIndex index(inputs.apps);
    const double indexMs = double(timer.nsecsElapsed()) / 1e6;
    inputs.searchIndex = &index;

    const QStringList queries = keystrokes(QStringLiteral("studio café 12")) + keystrokes(QStringLiteral("com.vendor3"));
    const int rounds = 20;
    std::printf("picker search: %d apps, %lld keystrokes x %d rounds\n", appCount, qlonglong(queries.size()), rounds);
    std::printf("  %-40s %6.3f ms (once per catalogue change)\n", "search index build", indexMs);

    print("filter", measure(queries, rounds, [&](const QString &query) {
              inputs.query = query;
              volatile qsizetype shown = AppPickerState::filter(inputs).size();
              (void)shown;
          }),
          keystrokeTargetMs);
    print("screen state (rows, badges, labels)", measure(queries, rounds, [&](const QString &query) {
              inputs.query = query;
              volatile qsizetype shown = AppPickerState::build(inputs).rows.size();
              (void)shown;
          }),
          keystrokeTargetMs);

    AppPickerListView list;
    list.resize(820, 460);
    list.show();
    QCoreApplication::processEvents();
    const auto applied = [&](const QString &query) {
        inputs.query = query;
        list.setRows(AppPickerState::build(inputs).rows, AppLanguage::en);
        list.doItemsLayout();
        list.viewport()->repaint();
    };
    measure(queries, 1, applied);  // icons rendered once, as the model's prewarm does after a scan
    print("state applied to the list, painted", measure(queries, 5, applied), frameMs);

    // Scrolling the whole list: one wheel step and its repaint per frame.
    inputs.query.clear();
    list.setRows(AppPickerState::build(inputs).rows, AppLanguage::en);
    list.doItemsLayout();
    QScrollBar *bar = list.verticalScrollBar();
    std::vector<double> frames;
    for (int value = 0; value <= bar->maximum(); value += bar->singleStep()) {
        timer.start();
        bar->setValue(value);
        list.viewport()->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    print("scroll step through the list, painted", Figures{frames.at(frames.size() / 2), frames.back()}, frameMs);
    return 0;
}
