#pragma once

#include <QWidget>

namespace velmora {

// The card the stage shows in place of the batch drag card when nothing displayed is left to
// drag: a green check, the title (all granted, or all protected) and a subtitle. It paints its
// texts and names them to screen readers.
class AllGrantedSafeCard : public QWidget {
    Q_OBJECT
public:
    explicit AllGrantedSafeCard(QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &subtitle);
    void setPinned(bool pinned);
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QString m_subtitle;
    bool m_pinned = false;
};

} // namespace velmora
