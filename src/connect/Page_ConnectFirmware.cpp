#include "connect/Page_Connect.h"

void Page_Connect::Btn_Show_Action() {}
