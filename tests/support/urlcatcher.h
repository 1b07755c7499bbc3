#pragma once
// Stands in for the desktop's web browser: install it with
// QDesktopServices::setUrlHandler(scheme, &catcher, "open") and read `urls`.

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};
