#pragma once

// Qt reports what its style-sheet parser and image readers dislike only as
// log messages. A MessageCapture takes every message logged while it lives,
// so that the lint can report each at the line that caused it.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // The messages logged since the last take(), and forgets them.
    QStringList take();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_messages;
    QtMessageHandler m_previous;
    MessageCapture *m_outer;
};
