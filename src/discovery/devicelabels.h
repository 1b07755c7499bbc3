#pragma once

#include <QString>

#include <cstdint>

// The lists the device list can show: every device, or one model family.
enum DeviceListFilter { AllModels = 0, Family1 = 1, Family2 = 2 };

// The text a device's line starts with (the address follows it), or a null
// QString when the filter does not list that model.
QString deviceListLabel(DeviceListFilter filter, uint8_t modelId, const QString &deviceName);
