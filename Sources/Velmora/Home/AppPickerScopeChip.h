#pragma once

#include "AppPickerScope.h"
#include "ChromeButton.h"

namespace velmora {

// One chip of the app picker's scope switch: its label (with the scope's count), bolder and
// brighter while it is the current scope. The current chip's pill is drawn by the switch, so it
// can slide from chip to chip. Checked while current, for screen readers.
class AppPickerScopeChip final : public ChromeButton {
    Q_OBJECT
public:
    AppPickerScopeChip(AppPickerScope scope, QWidget *parent = nullptr);

    AppPickerScope scope() const { return m_scope; }
    void setLabel(const QString &label) { setTitleText(label); }
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    AppPickerScope m_scope;
    bool m_current = false;
};

} // namespace velmora
