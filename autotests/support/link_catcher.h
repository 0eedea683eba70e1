#pragma once
// Catches the addresses OpenLink hands the desktop, for as long as it
// lives, so that no browser or mail program is ever started: Qt calls the
// handler registered for a scheme instead of the desktop's.

#include <QList>
#include <QObject>
#include <QUrl>

namespace velarin::testing {

class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    LinkCatcher();
    ~LinkCatcher() override;

    // Every address caught so far, in order.
    QList<QUrl> opened;

private Q_SLOTS:
    void catchLink(const QUrl &url);
};

}  // namespace velarin::testing
