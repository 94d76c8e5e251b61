#pragma once

#include <QWidget>

namespace velmora {

// The header of one grid of the permission picker: its title, the number of permissions in a
// small capsule, and a one-line subtitle. It paints its texts and names them to screen readers.
class PickerSectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit PickerSectionHeader(QWidget *parent = nullptr);

    void setContent(const QString &title, const QString &subtitle, int count);
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    int count() const { return m_count; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
    QFont countFont() const;
    QFont subtitleFont() const;

    QString m_title;
    QString m_subtitle;
    int m_count = 0;
};

} // namespace velmora
