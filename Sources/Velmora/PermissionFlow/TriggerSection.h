#pragma once

#include "PermissionDefinition.h"

#include <QWidget>
#include <optional>

namespace velmora {

class AppModel;
class PermissionBadge;
class PlainParagraph;
class TriggerPromptBox;

// The stage's head for a permission the app itself must ask for: the permission's badge, a title
// and a note, and the ready-made prompt to copy (when the permission has one) or the hint of how
// to make the app ask (when it has none). Copying in the box puts the prompt on the pasteboard.
class TriggerSection : public QWidget {
    Q_OBJECT
public:
    explicit TriggerSection(AppModel &model, QWidget *parent = nullptr);

    // `copyToken` shows the box's copied feedback when it changes (a tile click copied the prompt).
    void sync(const PermissionDefinition &permission, qint64 copyToken);

    std::optional<QString> prompt() const { return m_prompt; }
    PlainParagraph *titleText() const { return m_title; }
    PlainParagraph *noteText() const { return m_note; }
    TriggerPromptBox *promptBox() const { return m_box; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applyFonts();

    AppModel &m_model;
    PermissionBadge *m_badge;
    PlainParagraph *m_title;
    PlainParagraph *m_note;
    TriggerPromptBox *m_box;
    std::optional<QString> m_prompt;
};

} // namespace velmora
