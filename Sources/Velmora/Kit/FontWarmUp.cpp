/*
 * Runs the font set-up in two stages on one thread, with a wait on the condition variable between
 * them. Either applicationReady() or finish() ends the wait, and finish() also joins.
 */
#include "FontWarmUp.h"

#include "AppLanguage.h"
#include "KitFont.h"

#include <QFontMetricsF>

#include <fontconfig/fontconfig.h>

namespace velmora {

FontWarmUp::FontWarmUp()
    : m_thread([this] {
          FcInit();
          std::unique_lock<std::mutex> locker(m_lock);
          m_ready.wait(locker, [this] { return m_applicationReady || m_abandoned; });
          if (m_abandoned)
              return;
          // Released before the slow lookup, so finish() can take the lock meanwhile.
          locker.unlock();
          // The font database and the type's fallbacks are shared by every thread.
          QFontMetricsF(KitFont::system(13, QFont::Normal, AppLanguage::en)).horizontalAdvance(QStringLiteral("Lumaret"));
      })
{
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

FontWarmUp::ApplicationScope FontWarmUp::applicationReady()
{
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        m_applicationReady = true;
    }
    m_ready.notify_all();
    return ApplicationScope(*this);
}

void FontWarmUp::finish()
{
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        // Once ready, the lookup is left to complete and the join waits for it.
        m_abandoned = !m_applicationReady;
    }
    m_ready.notify_all();
    // The scope and the destructor both come here; the second call finds nothing to join.
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace velmora
