#pragma once

#include <memory>
#include <string>

#include "activation/Activation.h"
#include "activation/TriggerMonitor.h"
#include "fakes/MenuWindowFixture.h"

namespace tarnwick::testing_support {

// The window that hosts the tray icon and the timers, handing their events on to activation
// as the options window does.
class TrayHostEvents final : public WindowEvents {
 public:
  explicit TrayHostEvents(TrayTimerEvents& activation) : m_activation(activation) {}
  void FormPaint(Canvas&) override {}
  void FormTimer(int timerId) override { m_activation.Timer(timerId); }
  void FormTrayClick(MouseButton button) override { m_activation.TrayClick(button); }
  void FormTaskbarCreated() override { m_activation.TaskbarCreated(); }

 private:
  TrayTimerEvents& m_activation;
};

// Activation on a session over the fakes, with the menu window it pops up, a window that
// hosts its tray icon and timers, and a fake context menu; started as the application starts
// it, without the options window.
class ActivationFixture : public LoneMenuWindowFixture {
 protected:
  ~ActivationFixture() override { Stop(); }

  void Start(const std::string& configuration) {
    Stop();
    LoneMenuWindowFixture::Start(configuration);
    m_activation = std::make_unique<Activation>(fake.platform, State());
    m_host = std::make_unique<TrayHostEvents>(*m_activation);
    WindowSpec spec;
    spec.className = "Tarnwick";
    m_hostWindow = fake.windows.Create(spec, *m_host);
    m_hostFake = fake.windows.created.back();
    m_activation->Attach(*m_hostWindow, *menu, contextMenu);
    m_activation->StartTriggerMonitor();
  }

  // One tick of the trigger monitor, as its timer delivers it.
  void Tick() { TrayWindow().events.FormTimer(kTriggerTimerId); }
  fakes::FakeWindow& TrayWindow() { return *m_hostFake; }
  Activation& Activator() { return *m_activation; }

 private:
  void Stop() {
    m_hostWindow.reset();
    m_host.reset();
    m_activation.reset();
  }

  std::unique_ptr<Activation> m_activation;
  std::unique_ptr<TrayHostEvents> m_host;
  std::unique_ptr<Window> m_hostWindow;
  fakes::FakeWindow* m_hostFake = nullptr;
};

}  // namespace tarnwick::testing_support
