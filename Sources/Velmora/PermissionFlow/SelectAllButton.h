#pragma once

#include "ChromeButton.h"

namespace velmora {

// The roster bar's "select all" / "deselect all" capsule; it looks lit while anything is selected.
class SelectAllButton : public ChromeButton {
    Q_OBJECT
public:
    explicit SelectAllButton(QWidget *parent = nullptr);

    void setTitle(const QString &title) { setTitleText(title); }
    void setHasSelection(bool hasSelection);
    bool hasSelection() const { return m_hasSelection; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont font() const;

    bool m_hasSelection = false;
};

} // namespace velmora
