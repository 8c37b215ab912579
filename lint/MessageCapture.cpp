/*
 * Redirects Qt's process-wide message handler to the innermost live capture; each capture
 * remembers the handler and the capture it replaced and restores both, so captures must end in
 * reverse order of their creation.
 */
#include "MessageCapture.h"

namespace {
// The innermost capture; the lint runs on one thread.
MessageCapture *current = nullptr;
} // namespace

MessageCapture::MessageCapture()
    : m_previous(qInstallMessageHandler(&MessageCapture::handler))
    , m_outer(current)
{
    current = this;
}

MessageCapture::~MessageCapture()
{
    current = m_outer;
    qInstallMessageHandler(m_previous);
}

QStringList MessageCapture::take()
{
    QStringList messages;
    messages.swap(m_messages);
    return messages;
}

void MessageCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (current)
        current->m_messages.append(message);
}
