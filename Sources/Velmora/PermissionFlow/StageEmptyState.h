#pragma once

#include <QWidget>

namespace velmora {

// What the stage shows in place of its grid when no app is listed: a symbol and a line, the
// search's when a search text is typed, else the empty roster's.
class StageEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit StageEmptyState(QWidget *parent = nullptr);

    void setContent(const QString &symbol, const QString &text);
    QString symbol() const { return m_symbol; }
    QString text() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    QString m_text;
};

} // namespace velmora
