/*
 * Critical sections on the heap behind plain functions: each one created must be destroyed once,
 * after its last leave.
 */
#include "core/support/lock.h"

namespace zt::support {

CriticalSection* CritSecCreate() { return new CriticalSection; }
void CritSecEnter(CriticalSection* section) { section->lock(); }
void CritSecLeave(CriticalSection* section) { section->unlock(); }
void CritSecDestroy(CriticalSection* section) { delete section; }

}  // namespace zt::support
