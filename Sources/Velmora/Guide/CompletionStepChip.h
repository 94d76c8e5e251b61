#pragma once

#include "CapsuleTagWidget.h"

namespace velmora {

// One step on the completion screen: a check and the permission's short title when the person
// marked it granted, an empty circle otherwise.
class CompletionStepChip final : public CapsuleTagWidget {
    Q_OBJECT
public:
    explicit CompletionStepChip(QWidget *parent = nullptr);

    void setChip(const QString &title, bool isMarked, const QString &accessibleState);
    QString title() const { return m_title; }
    bool isMarked() const { return m_marked; }

private:
    QString m_title;
    bool m_marked = false;
};

} // namespace velmora
