/*
 * Answers accessibility clients for an owner-drawn window as a popup menu whose menu-item children
 * are the parts an AccessiblePartsReader reports. Every query first calls Read, which checks that
 * the window still exists and fetches the parts afresh, so answers follow the window's current
 * state and turn into RPC_E_DISCONNECTED once it is destroyed. Child ids 1 to n index the parts,
 * and CHILDID_SELF stands for the window. The object counts references from 1 and deletes itself
 * in Release.
 */
#include "platform/win32/Win32Accessible.h"

#include <new>
#include <string>

#include "platform/win32/Unicode.h"

namespace tarnwick {

namespace {

class ClientAccessible final : public IAccessible {
 public:
  ClientAccessible(HWND window, AccessiblePartsReader read) : m_window(window), m_read(read) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // IAccessible derives from IDispatch and IUnknown, so one pointer answers all three.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = InterlockedDecrement(&m_references);
    // left is a local, so returning it after delete this touches no member.
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: clients use the IAccessible methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // A count of 0 says there is no type information to drive Invoke with.
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (!IsWindow(m_window)) return RPC_E_DISCONNECTED;
    // The parent is the system's standard window object for the same window.
    return AccessibleObjectFromWindow(m_window, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (count == nullptr) return E_POINTER;
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    *count = static_cast<long>(parts.parts.size());
    return S_OK;
  }
  // The parts are simple elements: they have no objects of their own.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    // S_FALSE with a null object tells a client that a valid child is reached through this object
    // with its child id; unknown ids give E_INVALIDARG.
    return Part(parts, child) != nullptr ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (name == nullptr) return E_POINTER;
    *name = nullptr;
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    if (IsSelf(child)) return Text(parts.name, name);
    const AccessiblePart* part = Part(parts, child);
    if (part == nullptr) return E_INVALIDARG;
    return Text(part->name, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return Nothing(value); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* text) override {
    return Nothing(text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (role == nullptr) return E_POINTER;
    VariantInit(role);
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    // The child is checked before role is set, so an invalid id leaves it VT_EMPTY.
    if (!IsSelf(child) && Part(parts, child) == nullptr) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = IsSelf(child) ? ROLE_SYSTEM_MENUPOPUP : ROLE_SYSTEM_MENUITEM;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (state == nullptr) return E_POINTER;
    VariantInit(state);
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    // The window and the parts are all focusable; a part is also selectable, focused and selected
    // when it has focus, and unavailable when nameless; the window is invisible when hidden.
    long flags = STATE_SYSTEM_FOCUSABLE;
    if (!IsSelf(child)) {
      const AccessiblePart* part = Part(parts, child);
      if (part == nullptr) return E_INVALIDARG;
      flags |= STATE_SYSTEM_SELECTABLE;
      if (part->focused) flags |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
      if (part->name.empty()) flags |= STATE_SYSTEM_UNAVAILABLE;  // a free cell
    } else if (!IsWindowVisible(m_window)) {
      flags |= STATE_SYSTEM_INVISIBLE;
    }
    state->vt = VT_I4;
    state->lVal = flags;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return Nothing(help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    // topic is cleared even when file is null and E_POINTER results.
    if (topic != nullptr) *topic = 0;
    return Nothing(file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
    return Nothing(shortcut);
  }
  // Focus and selection are both the focused part; with none, the answer is S_FALSE and VT_EMPTY.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return Focused(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return Focused(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
    return Nothing(action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
      return E_POINTER;
    *left = *top = *width = *height = 0;
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    RECT r{};
    if (IsSelf(child)) {
      // The window's own location is its window rectangle, already in screen coordinates.
      if (!GetWindowRect(m_window, &r)) return RPC_E_DISCONNECTED;
    } else {
      const AccessiblePart* part = Part(parts, child);
      if (part == nullptr) return E_INVALIDARG;
      // Part bounds are client coordinates, shifted by the client origin's screen position: origin
      // (100,200) and bounds (4,10)-(84,30) give left 104, top 210, width 80, height 20.
      POINT origin{0, 0};
      ClientToScreen(m_window, &origin);
      r = {origin.x + part->bounds.left, origin.y + part->bounds.top, origin.x + part->bounds.right,
           origin.y + part->bounds.bottom};
    }
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    VariantInit(end);
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    const long count = static_cast<long>(parts.parts.size());
    long target = 0;
    // From the window only FIRSTCHILD and LASTCHILD lead anywhere, and from a part only NEXT and
    // PREVIOUS; any other direction leaves target 0. Out-of-range targets, such as NEXT from child
    // 3 of 3 or FIRSTCHILD with no parts, also give S_FALSE.
    if (IsSelf(start)) {
      if (direction == NAVDIR_FIRSTCHILD) target = 1;
      if (direction == NAVDIR_LASTCHILD) target = count;
    } else {
      if (Part(parts, start) == nullptr) return E_INVALIDARG;
      if (direction == NAVDIR_NEXT) target = start.lVal + 1;
      if (direction == NAVDIR_PREVIOUS) target = start.lVal - 1;
    }
    if (target < 1 || target > count) return S_FALSE;
    end->vt = VT_I4;
    end->lVal = target;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (hit == nullptr) return E_POINTER;
    VariantInit(hit);
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    RECT window{};
    GetWindowRect(m_window, &window);
    const POINT screen{x, y};
    // A point outside the window rectangle is no hit: S_FALSE with VT_EMPTY.
    if (!PtInRect(&window, screen)) return S_FALSE;
    POINT client = screen;
    ScreenToClient(m_window, &client);
    hit->vt = VT_I4;
    // A point inside the window but on no part is the window itself; where parts overlap, the
    // first one listed wins.
    hit->lVal = CHILDID_SELF;
    for (size_t i = 0; i < parts.parts.size(); ++i) {
      if (parts.parts[i].bounds.Contains({client.x, client.y})) {
        hit->lVal = static_cast<long>(i + 1);
        break;
      }
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // The destructor is private so that only Release, at the last reference, can delete the object.
  ~ClientAccessible() = default;

  // IsWindow runs first, so the reader is never asked about a destroyed window.
  bool Read(AccessibleParts& parts) const { return IsWindow(m_window) && m_read(m_window, parts); }
  static bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }
  // Child ids count the parts from 1.
  static const AccessiblePart* Part(const AccessibleParts& parts, const VARIANT& child) {
    // Ids that are not VT_I4, and CHILDID_SELF (0), find no part.
    if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<long>(parts.parts.size()))
      return nullptr;
    return &parts.parts[static_cast<size_t>(child.lVal - 1)];
  }
  static HRESULT Text(const std::string& utf8, BSTR* out) {
    const std::wstring text = Widen(utf8);
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  static HRESULT Nothing(BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
  }
  HRESULT Focused(VARIANT* out) const {
    if (out == nullptr) return E_POINTER;
    VariantInit(out);
    AccessibleParts parts;
    if (!Read(parts)) return RPC_E_DISCONNECTED;
    // The first part marked focused is reported, and later ones are not looked at.
    for (size_t i = 0; i < parts.parts.size(); ++i) {
      if (!parts.parts[i].focused) continue;
      out->vt = VT_I4;
      out->lVal = static_cast<long>(i + 1);
      return S_OK;
    }
    return S_FALSE;
  }

  // The count starts at 1 for the reference NewClientAccessible hands to its caller.
  LONG m_references = 1;
  HWND m_window;
  AccessiblePartsReader m_read;
};

}  // namespace

IAccessible* NewClientAccessible(HWND window, AccessiblePartsReader read) {
  // nothrow new gives null when memory runs out, so callers must check the result.
  return new (std::nothrow) ClientAccessible(window, read);
}

}  // namespace tarnwick
