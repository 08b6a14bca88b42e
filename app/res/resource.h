// Resource ids of Quillomark's resource script.
#pragma once

#define IDR_MAINFRAME 138
#define IDR_TELVATYPE 139
#define IDR_TELVATYPE_CNTR_IP 140
