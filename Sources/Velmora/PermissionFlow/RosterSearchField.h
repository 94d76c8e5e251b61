#pragma once

#include <QWidget>

class QLineEdit;

namespace velmora {

class SymbolView;
class SymbolButton;

// A one-line search field: a magnifying glass and the text, plain text only (it takes no drops,
// so a drag of our own tiles is never typed into it). The stage's field sits in a capsule and
// has a clear button while it holds text; the roster popover's is a bare row.
class RosterSearchField : public QWidget {
    Q_OBJECT
public:
    struct Style {
        qreal symbolPoints;
        qreal fieldPoints;
        bool capsule;  // the capsule and the clear button
    };

    explicit RosterSearchField(const Style &style, QWidget *parent = nullptr);

    void setPlaceholder(const QString &placeholder);
    void setClearHelp(const QString &help);
    void setText(const QString &text);
    QString text() const;
    QLineEdit *lineEdit() const { return m_edit; }
    QWidget *clearButton() const;

signals:
    void textEdited(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applyFont();

    Style m_style;
    SymbolView *m_symbol;
    QLineEdit *m_edit;
    SymbolButton *m_clear = nullptr;
};

} // namespace velmora
