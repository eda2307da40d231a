<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ADForm</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>联调前需要同步左右通道的数据</source>
        <translation>synchronize left and right channels</translation>
    </message>
    <message>
        <source>请选择同步方式</source>
        <translation>Please select a sync method</translation>
    </message>
    <message>
        <source>从左复制到右</source>
        <translation>Copy from left to right</translation>
    </message>
    <message>
        <source>从右复制到左</source>
        <translation>Copy from right to left</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CloseQuestionForm</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是否保存场景</source>
        <translation>Whether to save the scene</translation>
    </message>
</context>
<context>
    <name>FirewareUpdateForm</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>升级中...</source>
        <translation>Upgrade...</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Failure</translation>
    </message>
</context>
<context>
    <name>FormNoiseGateThreshold</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>把主机音量调到最小</source>
        <translation>Turn the host volume to a minimum</translation>
    </message>
</context>
<context>
    <name>FormVersion</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>FreeLinkDialog</name>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>QLabelDSPSwitch</name>
    <message>
        <source>DSP音效已开启</source>
        <translation>DSP ON</translation>
    </message>
    <message>
        <source>DSP音效已关闭</source>
        <translation>DSP OFF</translation>
    </message>
</context>
<context>
    <name>ResetEQDialog</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ResetOutputForm</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>输出配置清空或恢复默认</source>
        <translation>Output configuration clear or restore default</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Defualt</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SystemParam</name>
    <message>
        <source>高电平信号增益</source>
        <translation>High level signal gain</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZK905Form</name>
    <message>
        <source>选项</source>
        <translation>Opt</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>调用</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>低优先级音源</source>
        <translation>Low priority</translation>
    </message>
    <message>
        <source>高优先级音源</source>
        <translation>High priority</translation>
    </message>
    <message>
        <source>标号</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Freq</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>场景文件保存失败</source>
        <translation>The scene file could not be saved</translation>
    </message>
    <message>
        <source>场景文件保存失败：
%1 %2为 %3，
只能载入 %4 至 %5，请改后再保存</source>
        <translation>Scene file not saved. Set this first:
%1 %2 is %3;
only %4 to %5 loads.</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>高通滤波器频率</source>
        <translation>HPF Freq</translation>
    </message>
    <message>
        <source>低通滤波器频率</source>
        <translation>LPF Freq</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>工作模式</source>
        <translation>Work Mode</translation>
    </message>
    <message>
        <source>电平</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>场景文件无法读取</source>
        <translation>The scene file cannot be read</translation>
    </message>
    <message>
        <source>不是场景文件</source>
        <translation>Not a scene file</translation>
    </message>
    <message>
        <source>正在连接或断开，请稍后再导入</source>
        <translation>Connecting or disconnecting: try again</translation>
    </message>
    <message>
        <source>场景未能载入功放</source>
        <translation>The amplifier did not take the scene</translation>
    </message>
    <message>
        <source>%1 已存在</source>
        <translation>%1 already exists</translation>
    </message>
    <message>
        <source>是否替换？</source>
        <translation>Replace it?</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>EQ PASS</translation>
    </message>
    <message>
        <source>DSP开启</source>
        <translation>DSP ON</translation>
    </message>
    <message>
        <source>参量
均衡</source>
        <translation>PEQ</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>厘米</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>主音量</source>
        <translation>Main Volume</translation>
    </message>
    <message>
        <source>延时单位：</source>
        <translation>DLY Uint:</translation>
    </message>
    <message>
        <source>重置输出</source>
        <translation>Reset Output</translation>
    </message>
    <message>
        <source>输出联调</source>
        <translation>Link L&amp;R</translation>
    </message>
    <message>
        <source>输入功放灵敏度设置</source>
        <translation>IASSetting</translation>
    </message>
    <message>
        <source>DEQ工作模式</source>
        <translation>DEQ Work Mode</translation>
    </message>
    <message>
        <source>均衡选择</source>
        <translation>Balanced selection</translation>
    </message>
    <message>
        <source>频响</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>整车联调：</source>
        <translation>FL-FL-RL-RR:</translation>
    </message>
    <message>
        <source>前声场联调：</source>
        <translation>FL-FR:</translation>
    </message>
    <message>
        <source>后声场联调：</source>
        <translation>RL-RR:</translation>
    </message>
    <message>
        <source>中低音联调：</source>
        <translation>CEN_SUB:</translation>
    </message>
    <message>
        <source>一首歌的时间，让你知道我的实力</source>
        <translation>The time of a song,let you know my strength</translation>
    </message>
    <message>
        <source>延时自定义</source>
        <translation>Delay Custom</translation>
    </message>
    <message>
        <source>场景</source>
        <translation>Sce</translation>
    </message>
    <message>
        <source>高电平</source>
        <translation>High level</translation>
    </message>
    <message>
        <source>电平选择：</source>
        <translation>Level select</translation>
    </message>
    <message>
        <source>配置关锁</source>
        <translation>Lock close</translation>
    </message>
    <message>
        <source>限幅器&gt;&gt;</source>
        <translation>Limiter&gt;&gt;</translation>
    </message>
    <message>
        <source>超高音</source>
        <translation>SupTre</translation>
    </message>
    <message>
        <source>超低音</source>
        <translation>SUBWOOFER</translation>
    </message>
    <message>
        <source>中高音</source>
        <translation>MID TREBLE</translation>
    </message>
    <message>
        <source>中音</source>
        <translation>MIDDLE</translation>
    </message>
    <message>
        <source>低音</source>
        <translation>BASS</translation>
    </message>
    <message>
        <source>中低音</source>
        <translation>MID BASS</translation>
    </message>
    <message>
        <source>高音</source>
        <translation>TREBLE</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source> 设备未就绪</source>
        <translation>Device not ready</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>数字音源&gt;&gt;</source>
        <translation>Digital source&gt;&gt;</translation>
    </message>
    <message>
        <source>切换音源</source>
        <translation>Switch source</translation>
    </message>
    <message>
        <source>混音模式</source>
        <translation>Mixing mode</translation>
    </message>
    <message>
        <source>输出联调&gt;&gt;</source>
        <translation>Link&gt;&gt;</translation>
    </message>
    <message>
        <source>左右联调</source>
        <translation>LR link</translation>
    </message>
    <message>
        <source>蓝牙信号增益</source>
        <translation>Bluetooth signal gain</translation>
    </message>
    <message>
        <source>USB声卡增益</source>
        <translation>USB Audio Gain</translation>
    </message>
    <message>
        <source>高优先音源输入时动作</source>
        <translation>HPSIaction</translation>
    </message>
    <message>
        <source>警告！</source>
        <translation>Warnning!</translation>
    </message>
    <message>
        <source>该操作将会恢复到出厂时的状态</source>
        <translation>The operation will restore factory Settings</translation>
    </message>
    <message>
        <source>低通滤波器</source>
        <translation>LPF</translation>
    </message>
    <message>
        <source>ZK905汽车DSP功放</source>
        <translation>ZK905 car dsp amplifier</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>Low level</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Opt</translation>
    </message>
    <message>
        <source>USB声卡</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Blutooth</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>U disk</translation>
    </message>
    <message>
        <source>配置开锁</source>
        <translation>Lock open</translation>
    </message>
    <message>
        <source>自由联调</source>
        <translation>DIS link</translation>
    </message>
    <message>
        <source>English</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>关</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>以前左为基准</source>
        <translation>FL Benchmark</translation>
    </message>
    <message>
        <source>以前右为基准</source>
        <translation>FR Benchmark</translation>
    </message>
    <message>
        <source>以后左为基准</source>
        <translation>RL Benchmark</translation>
    </message>
    <message>
        <source>以后右为基准</source>
        <translation>RR Benchmark</translation>
    </message>
    <message>
        <source>以中置为基准</source>
        <translation>Center Benchmark</translation>
    </message>
    <message>
        <source>以超低为基准</source>
        <translation>SUB Benchmark</translation>
    </message>
    <message>
        <source>音源选择</source>
        <translation>Source selection</translation>
    </message>
    <message>
        <source>高电平信号增益</source>
        <translation>High level Signal Gain</translation>
    </message>
    <message>
        <source>噪声门阈值</source>
        <translation>Noise gate threshold</translation>
    </message>
    <message>
        <source>音源优先选择</source>
        <translation>Source preference</translation>
    </message>
    <message>
        <source>激活DEQ</source>
        <translation>Activation DEQ</translation>
    </message>
    <message>
        <source>查看固件版本号</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>查看软件版本号</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>前左</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>前右</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>后左</source>
        <translation>RL</translation>
    </message>
    <message>
        <source>后右</source>
        <translation>RR</translation>
    </message>
    <message>
        <source>中置</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>超低</source>
        <translation>SUB</translation>
    </message>
    <message>
        <source>DSP音效已关闭</source>
        <translation>DSP OFF</translation>
    </message>
    <message>
        <source>DSP音效已开启</source>
        <translation>DSP ON</translation>
    </message>
    <message>
        <source>大厅</source>
        <translation>Lobby</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>Classical</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>派对</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>瑞格</source>
        <translation>Reggae</translation>
    </message>
    <message>
        <source>舞曲</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>现场</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>摇滚</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>保存为内置音效:</source>
        <translation>Save as built-in sound</translation>
    </message>
    <message>
        <source>保存电脑文件:</source>
        <translation>Save as computer file</translation>
    </message>
    <message>
        <source>调用内置音效:</source>
        <translation>Load built-in sound</translation>
    </message>
    <message>
        <source>调用电脑文件:</source>
        <translation>Load computer file</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Connectting</translation>
    </message>
    <message>
        <source>断开中...</source>
        <translation>Disconnectting</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不能识别的设备！</source>
        <translation>Unrecognized device!</translation>
    </message>
    <message>
        <source>无法打开设备，请检查连接</source>
        <translation>Cannot open the device. Please check the connection.</translation>
    </message>
    <message>
        <source>图示
均衡</source>
        <translation>GEQ</translation>
    </message>
    <message>
        <source>延时扬声器</source>
        <translation>Delay Sound</translation>
    </message>
    <message>
        <source>切换模式</source>
        <translation>Switch mode</translation>
    </message>
</context>
<context>
    <name>ZrCombinationWidgetCH</name>
    <message>
        <source>空</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>前左</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>前右</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>后左</source>
        <translation>RL</translation>
    </message>
    <message>
        <source>后右</source>
        <translation>RR</translation>
    </message>
    <message>
        <source>前左+前右</source>
        <translation>FL+FR</translation>
    </message>
    <message>
        <source>前左+后左</source>
        <translation>FL+RL</translation>
    </message>
    <message>
        <source>前右+后右</source>
        <translation>FR+RR</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>正相</source>
        <translation> 0°</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>180°</translation>
    </message>
</context>
<context>
    <name>ZrCombinationWidgetFilter</name>
    <message>
        <source>高通滤波器</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>斜率：</source>
        <translation>Slope:</translation>
    </message>
    <message>
        <source>宁克</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>贝塞尔</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <source>巴特沃斯</source>
        <translation>Butter</translation>
    </message>
</context>
<context>
    <name>ZrCombinationWidgetSC</name>
    <message>
        <source>前左</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>前右</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>后左</source>
        <translation>RL</translation>
    </message>
    <message>
        <source>后右</source>
        <translation>RR</translation>
    </message>
    <message>
        <source>超低</source>
        <translation>SUB</translation>
    </message>
</context>
<context>
    <name>ZrEQReset</name>
    <message>
        <source>重置所有或当前均衡</source>
        <translation>Reset all or current EQ?</translation>
    </message>
    <message>
        <source>所有</source>
        <translation>All</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>注意！</source>
        <translation>Warnning!</translation>
    </message>
    <message>
        <source>所有数据将会被重置，是否继续</source>
        <translation> All EQ data will be reset and will continue</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZrSaveLoadDialog</name>
    <message>
        <source>调用</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>调用内置音效:</source>
        <translation>Load built-in sound</translation>
    </message>
    <message>
        <source>调用电脑文件:</source>
        <translation>Load computer file</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>formDEQModeDescription</name>
    <message>
        <source>DEQ工作模式</source>
        <translation>DEQ work mode</translation>
    </message>
</context>
</TS>
