#pragma once

#include <QWidget>

namespace velmora {

class OneLineLabel;
class SymbolView;

// What the app picker shows in place of its list when there are no rows: a large symbol over one
// line of text, centred in all the room it has.
class AppPickerEmptyState final : public QWidget {
    Q_OBJECT
public:
    explicit AppPickerEmptyState(QWidget *parent = nullptr);

    void set(const QString &symbol, const QString &text, const QFont &font);
    QString symbol() const;
    QString text() const;

private:
    SymbolView *m_symbol;
    OneLineLabel *m_text;
};

} // namespace velmora
