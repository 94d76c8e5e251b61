/*
 * Draws a capsule showing the current permission and, on a click, builds a fresh menu of
 * permissions to switch to. setPermission stores the definition and its title in the model's
 * language; label() turns both into a row that sizeHint measures and paintEvent draws, so the two
 * agree. Picking an entry only emits permissionChosen: the capsule and the check mark keep the old
 * permission until setPermission is called with the new one.
 */
#include "PermissionSwitcher.h"

#include "AppModel.h"
#include "Blend.h"
#include "ContentRow.h"
#include "KitFont.h"
#include "L10n.h"
#include "PermissionVisualSpec.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "VT.h"

#include <QMenu>
#include <QPainter>
#include <QtMath>

namespace velmora {

PermissionSwitcher::PermissionSwitcher(AppModel &model, QWidget *menuParent, QWidget *parent)
    : ChromeButton(Motion::easeOut(0.13), parent), m_model(model), m_menuParent(menuParent)
{
    setFixedHeight(26);
    setOpensMenu(true);
    connect(this, &QAbstractButton::clicked, this, [this] {
        QMenu *menu = buildMenu();
        // popup() returns at once and each click makes another menu, so the menu has to delete
        // itself; otherwise closed ones would pile up under m_menuParent.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(mapToGlobal(QPoint(0, height() + 4)));
    });
}

void PermissionSwitcher::setPermission(const PermissionDefinition &permission)
{
    // The title is compared too, because the same permission reads differently after a language
    // change.
    if (permission == m_permission && title() == permission.localizedShortTitle(m_model.language()))
        return;
    m_permission = permission;
    setTitleText(permission.localizedShortTitle(m_model.language()));
    updateGeometry();
    update();
}

QMenu *PermissionSwitcher::buildMenu() const
{
    auto *menu = new QMenu(m_menuParent);
    const AppLanguage lang = m_model.language();
    const auto section = [&](const QString &key, const QList<PermissionDefinition> &permissions) {
        // An empty group adds no heading either.
        if (permissions.isEmpty())
            return;
        menu->addSection(PlainText::title(L10n::tr(key, lang)));
        for (const PermissionDefinition &permission : permissions) {
            QAction *item = menu->addAction(PlainText::title(permission.localizedShortTitle(lang)));
            item->setObjectName(permission.id);
            item->setCheckable(true);
            item->setChecked(permission.id == m_permission.id);
            // The menu belongs to m_menuParent and may outlive this button, so a choice made after
            // the button is gone must do nothing.
            const QPointer<const PermissionSwitcher> self(this);
            connect(item, &QAction::triggered, menu, [self, id = permission.id] {
                if (self)
                    emit const_cast<PermissionSwitcher *>(self.data())->permissionChosen(id);
            });
        }
    };
    section(QStringLiteral("guide.sectionDrag"), m_model.dragPermissions());
    section(QStringLiteral("guide.sectionTrigger"), m_model.appTriggeredPermissions());
    return menu;
}

ContentRow PermissionSwitcher::label() const
{
    const PermissionVisualSpec spec = PermissionVisualSpec::spec(m_permission.id, m_permission.symbolName());
    ContentRow row(6);
    row.symbol(spec.symbol, 12, VT::white(0.84));
    row.text(title(), KitFont::system(12.5, QFont::DemiBold, language()), VT::textPrimary());
    row.symbol(QStringLiteral("chevron.up.chevron.down"), 9,
               Blend::mix(VT::textTertiary(), VT::textSecondary(), hoverValue()));
    return row;
}

QSize PermissionSwitcher::sizeHint() const
{
    // The 20 is the 10 that paintEvent trims from each end: a label 91.3 wide asks for 112.
    return QSize(qCeil(label().size().width() + 20), 26);
}

void PermissionSwitcher::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF capsule = rect();
    const qreal radius = ShapePainter::capsuleRadius(capsule);
    const qreal hover = hoverValue();
    ShapePainter::fill(painter, capsule, radius, VT::white(Blend::mix(0.055, 0.11, hover)));
    ShapePainter::strokeInside(painter, capsule, radius, Blend::mix(VT::specularRim(false), VT::specularRim(true), hover),
                               0.65);
    label().paint(painter, capsule.adjusted(10, 0, -10, 0));
}

} // namespace velmora
