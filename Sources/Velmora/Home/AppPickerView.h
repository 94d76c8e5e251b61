#pragma once

#include "AppPickerScope.h"
#include "AppPickerState.h"
#include "AppSearchIndex.h"
#include "PrimaryActionProvider.h"

#include <QWidget>
#include <optional>

class QStackedLayout;

namespace velmora {

class AppModel;
class AppPickerEmptyState;
class AppPickerListView;
class AppPickerSearchBar;
class CoalescedSync;
class FooterActionButton;
class OneLineLabel;
class TopChromeCapsuleButton;
class VantelTopBar;

// The app picker: a searchable, keyboard-driven list of the installed apps in three scopes
// (agents, recent, all), each row with the app's progress; choosing one opens its guide. The
// screen keeps only its own view state (scope, search text, the keyboard's row, a scroll
// counter); the list and counts follow the model. Keys: Up and Down move the highlight, Escape
// clears the search and then goes home, Return in the field (or Ctrl+Return) opens the
// highlighted app's guide.
class AppPickerView final : public QWidget, public PrimaryActionProvider {
    Q_OBJECT
public:
    explicit AppPickerView(AppModel &model, QWidget *parent = nullptr);

    bool performPrimaryAction() override;

    AppPickerScope scope() const { return m_scope; }
    QString query() const;
    const std::optional<QString> &keyboardSelectedID() const { return m_keyboardSelectedID; }
    int keyboardScrollToken() const { return m_keyboardScrollToken; }
    // The state as of now (a pending sync runs first).
    const AppPickerState &state();

    AppPickerSearchBar *searchBar() const { return m_searchBar; }
    AppPickerListView *list() const { return m_list; }
    AppPickerEmptyState *emptyState() const { return m_empty; }
    OneLineLabel *footerCount() const { return m_count; }
    FooterActionButton *backButton() const { return m_back; }
    FooterActionButton *startButton() const { return m_start; }
    TopChromeCapsuleButton *homeButton() const { return m_home; }
    TopChromeCapsuleButton *otherLocationButton() const { return m_other; }

    void setScope(AppPickerScope scope);
    void moveSelection(int delta);
    void handleEscape();
    void openActiveApp();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyAppearance();
    AppPickerState::Inputs inputs() const;
    void sync();

    AppModel &m_model;
    AppPickerScope m_scope = AppPickerScope::agents;
    std::optional<QString> m_keyboardSelectedID;
    int m_keyboardScrollToken = 0;
    AppPickerState m_state;
    AppSearchIndex m_searchIndex;
    bool m_searchIndexStale = true;
    bool m_awaitingFirstScan = false;
    bool m_touched = false;
    bool m_focusRequested = false;

    VantelTopBar *m_topBar;
    TopChromeCapsuleButton *m_home;
    TopChromeCapsuleButton *m_other;
    AppPickerSearchBar *m_searchBar;
    QStackedLayout *m_content;
    AppPickerListView *m_list;
    AppPickerEmptyState *m_empty;
    OneLineLabel *m_count;
    FooterActionButton *m_back;
    FooterActionButton *m_start;
    CoalescedSync *m_sync;
};

} // namespace velmora
