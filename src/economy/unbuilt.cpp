#include "economy/FreeCodeMgr.h"

void FreeCodeMgr::init() {}
