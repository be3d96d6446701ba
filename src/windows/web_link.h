// TWebLink: the link component on the about box. It holds an address and an event
// slot; nothing calls it and it does nothing by itself.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace dovapack {

class TWebLink : public QObject {
public:
    explicit TWebLink(QObject* owner) : QObject(owner) {}

    QString URL;
    std::function<void(QObject* sender)> OnWebExecute;
};

}  // namespace dovapack
