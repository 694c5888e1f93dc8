#pragma once
// HID (hidapi) and raw USB (libusb) are built as a module of their own, so that those libraries and libudev behind
// them are loaded when the program first looks for a device instead of at its start. The module exports these
// functions.
#include "platform/hid.h"
#include "platform/usb_transport.h"

namespace zt::platform {

constexpr const char* kDeviceModuleFileName = "zarn-tessivar-devices.so";
constexpr const char* kDeviceModuleHidCreate = "zt_devices_hid_create";
constexpr const char* kDeviceModuleHidDestroy = "zt_devices_hid_destroy";
constexpr const char* kDeviceModuleUsbCreate = "zt_devices_usb_create";
constexpr const char* kDeviceModuleUsbDestroy = "zt_devices_usb_destroy";

// HID through hidapi; null when none could be made. Released only through the destroy function.
using DeviceModuleHidCreate = IHid* (*)();
using DeviceModuleHidDestroy = void (*)(IHid* hid);
// The USB bus on libusb, with the sysfs folder of the USB devices; null when none could be made.
using DeviceModuleUsbCreate = IUsbBus* (*)(const char* sysfsDevices);
using DeviceModuleUsbDestroy = void (*)(IUsbBus* bus);

}  // namespace zt::platform
