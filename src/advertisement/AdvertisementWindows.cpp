/*
 * Builds the catalog of advertisement windows, pairing each window's class name with a factory
 * that creates a fresh instance. Callers look a window up by that name and run its factory to open
 * it.
 */
#include "advertisement/AdvertisementWindows.h"

#include "advertisement/TFormpendataankeringananreklame.h"
#include "advertisement/TFormpendataankeringananreklameInsidentil.h"
#include "advertisement/TFormpenetapankhususreklame.h"
#include "advertisement/TFormpenetapankhususreklameInsidentil.h"
#include "advertisement/Upendataanreklame.h"
#include "advertisement/Upendataanreklame2016.h"
#include "advertisement/UpendataanreklameInsidentil.h"
#include "advertisement/UpendataanreklameInsidentil2016.h"
#include "advertisement/UpendataanreklameLainlain.h"
#include "advertisement/UpendataanreklameLainlain2016.h"

namespace advertisement {

WindowCatalog windows()
{
    WindowCatalog catalog;
    // Each lambda calls plain new with no parent on every call, so each lookup gives a separate
    // window that belongs to whoever ran the factory. A key must match the class name exactly, for
    // example "TFormpenetapankhususreklame".
    catalog.windows = {
        {QStringLiteral("TFormpendataanreklame"), [] { return new TFormpendataanreklame; }},
        {QStringLiteral("TFormpendataanreklame2016"), [] { return new TFormpendataanreklame2016; }},
        {QStringLiteral("TFormpendataanreklameInsidentil"), [] { return new TFormpendataanreklameInsidentil; }},
        {QStringLiteral("TFormpendataanreklameInsidentil2016"), [] { return new TFormpendataanreklameInsidentil2016; }},
        {QStringLiteral("TFormpendataanreklameLainlain"), [] { return new TFormpendataanreklameLainlain; }},
        {QStringLiteral("TFormpendataanreklameLainlain2016"), [] { return new TFormpendataanreklameLainlain2016; }},
        {QStringLiteral("TFormpenetapankhususreklame"), [] { return new TFormpenetapankhususreklame; }},
        {QStringLiteral("TFormpenetapankhususreklameInsidentil"),
         [] { return new TFormpenetapankhususreklameInsidentil; }},
        {QStringLiteral("TFormpendataankeringananreklame"), [] { return new TFormpendataankeringananreklame; }},
        {QStringLiteral("TFormpendataankeringananreklameInsidentil"),
         [] { return new TFormpendataankeringananreklameInsidentil; }},
    };
    return catalog;
}

} // namespace advertisement
