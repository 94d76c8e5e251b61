#pragma once

#include <QWidget>

class QLineEdit;

namespace velmora {

class AppPickerScopeChips;
class SearchClearButton;
class SymbolView;

// The strip under the app picker's top bar: a magnifier (brighter while the field has focus), the
// search field, and at its end either the scope chips (nothing typed) or the clear button. The
// field takes no drops, so a dropped app still reaches the window.
class AppPickerSearchBar final : public QWidget {
    Q_OBJECT
public:
    explicit AppPickerSearchBar(QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    SearchClearButton *clearButton() const { return m_clear; }
    AppPickerScopeChips *chips() const { return m_chips; }

    void setFieldFont(const QFont &font);
    // The chips while nothing is typed, else the clear button.
    void showScopeChips(bool shown);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SymbolView *m_magnifier;
    QLineEdit *m_field;
    SearchClearButton *m_clear;
    AppPickerScopeChips *m_chips;
};

} // namespace velmora
