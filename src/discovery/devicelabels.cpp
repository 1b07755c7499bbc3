#include "devicelabels.h"

namespace {

// One column per filter. A null text means: in the all-models list the
// device's own name, in a family list not listed.
struct ModelLabels
{
    uint8_t modelId;
    const char *byFilter[3];
};

const ModelLabels modelLabels[] = {
    {0x28, {"KX-Travix-Kel: ", nullptr, nullptr}},
    {0x27, {"KX-Travix-Kel: ", nullptr, nullptr}},
    {0x69, {"KX-Travix-4K: ", nullptr, nullptr}},
    {0x21, {nullptr, "Belmic: ", nullptr}},
    {0x24, {nullptr, "BelmicS: ", nullptr}},
    {0x25, {nullptr, "Belmic(2021): ", nullptr}},
    {0x26, {nullptr, "BelmicP: ", nullptr}},
    {0x22, {nullptr, nullptr, "Culvar: "}},
};

const char *tableLabel(DeviceListFilter filter, uint8_t modelId)
{
    for (const ModelLabels &entry : modelLabels) {
        if (entry.modelId == modelId)
            return entry.byFilter[filter];
    }
    return nullptr;
}

} // namespace

QString deviceListLabel(DeviceListFilter filter, uint8_t modelId, const QString &deviceName)
{
    if (const char *label = tableLabel(filter, modelId))
        return QString::fromLatin1(label);
    return filter == AllModels ? deviceName + QStringLiteral(": ") : QString();
}
