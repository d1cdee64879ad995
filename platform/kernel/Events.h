#pragma once

#include <functional>

class QObject;

// An event binding: the handler a control calls, with itself as the sender.
using TNotifyEvent = std::function<void(QObject *sender)>;
