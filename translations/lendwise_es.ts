<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Ver en:</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar </translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crear una nueva carpeta</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ir atrás</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ir hacia delante</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>r al directorio superior</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Cambiar el modo de vista de la lista</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Cambiar a modo de vista detallada</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Está seguro de que quiere borrar «%1»?</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de lugares y marcadores</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Diseño de página</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Vertical invertido</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Apaisado invertido</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Orden de páginas:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Páginas por hoja:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Puntos (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pulgadas (in)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicializar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir a archivo (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Archivo local</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Escribir archivo PDF</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opciones &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Páginas impares</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Páginas pares</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Previsualizar impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configuración de página</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configuración de página</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar ancho</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajustar página</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Apaisado</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Mostrar página única</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Mostrar páginas enfrentadas</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Mostrar una vista de todas las páginas</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Propiedades de impresora</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opciones de trabajo</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página Actual</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Encuadernación por el lado largo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Encuadernación por el lado corto</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Set de páginas:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configuración de salida</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropiedades</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fichero de salida:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previsualización</translation>
    </message>
</context>
<context>
    <name>lw::CharacterLimit</name>
    <message>
        <source>This box does not take control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry). Nothing was pasted, and the box keeps what it held.</source>
        <translation>Este cuadro no admite caracteres de control (códigos invisibles como un NUL, un salto de línea o una marca de dirección, que puede traer lo pegado desde otro programa). No se pegó nada y el cuadro conserva lo que tenía.</translation>
    </message>
    <message>
        <source>This box can hold at most %1 characters; with what was pasted it would have %2. Nothing was pasted, and the box keeps what it held.</source>
        <translation>Este cuadro admite como máximo %1 caracteres; con lo pegado tendría %2. No se pegó nada y el cuadro conserva lo que tenía.</translation>
    </message>
</context>
<context>
    <name>lw::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Open the library in the file PATH instead of the usual one.</source>
        <translation>Abre la biblioteca del archivo RUTA en lugar de la habitual.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>Copy the library to the empty server database URI (postgresql://host/database) and exit.</source>
        <translation>Copia la biblioteca a la base de datos vacía del servidor URI (postgresql://equipo/base_de_datos) y sale.</translation>
    </message>
    <message>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>Runs a small office lending library.</source>
        <translation>Gestiona una pequeña biblioteca de préstamo de oficina.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation>opción desconocida «%1%2»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>%1: %2 (%1 --help lists the options).</source>
        <translation>%1: %2 (%1 --help muestra las opciones).</translation>
    </message>
</context>
<context>
    <name>lw::DeskModel</name>
    <message>
        <source>Lent</source>
        <translation>Prestado</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devuelto</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Renovado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
</context>
<context>
    <name>lw::DesktopSecrets</name>
    <message>
        <source>The desktop&apos;s secret store holds no password for %1; type it in Setup.</source>
        <translation>El llavero del escritorio no guarda ninguna contraseña para %1; escríbala en Configuración.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store could not be read (%1).</source>
        <translation>No se pudo leer el llavero del escritorio (%1).</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store (%1).</source>
        <translation>No se pudo guardar la contraseña en el llavero del escritorio (%1).</translation>
    </message>
</context>
<context>
    <name>lw::FrmCat</name>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another catetory.</source>
        <translation>Ya está en modo de edición. Debe guardar o cancelar la entrada actual antes de añadir otra categoría.</translation>
    </message>
    <message>
        <source>You are already adding or editing a category. You must save or cancel the current before you can use this command.</source>
        <translation>Ya está añadiendo o editando una categoría. Debe guardarla o cancelarla antes de usar este comando.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no category records, you click ADD to create one.</source>
        <translation>No hay ningún registro seleccionado. Para editar un registro existente, primero haga clic en él en la lista para seleccionarlo. Después podrá editarlo. Si no hay ninguna categoría, haga clic en AÑADIR para crear una.</translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the categories table.</source>
        <translation>No hay nada que guardar. No está añadiendo ni editando en la tabla de categorías.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current category record.</source>
        <translation>Está en modo de edición. No puede eliminar un registro hasta que guarde o cancele los cambios que está haciendo en la categoría actual.</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>No hay registro actual</translation>
    </message>
    <message>
        <source>To add a category, click ADD, type the description and click SAVE. To edit, click on the category in the list, click EDIT, make the change and click SAVE. Changes in spelling, etc will automatically update the titles table. Warning. If you delete a category, all titles under that catgegory will also be automatically deleted. </source>
        <translation>Para añadir una categoría, haga clic en AÑADIR, escriba la descripción y haga clic en GUARDAR. Para editarla, haga clic en la categoría en la lista, haga clic en EDITAR, haga el cambio y haga clic en GUARDAR. Los cambios de ortografía, etc., se aplican automáticamente a la tabla de títulos. Atención: si elimina una categoría, también se eliminarán automáticamente todos los títulos de esa categoría. </translation>
    </message>
    <message>
        <source>  Categories </source>
        <translation>  Categorías </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Category description</source>
        <translation>Descripción de la categoría</translation>
    </message>
    <message>
        <source> Loan days (blank: setup period)</source>
        <translation> Días de préstamo (vacío: el plazo de Configuración)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Lendwise categories.pdf</source>
        <translation>Lendwise categorías.pdf</translation>
    </message>
    <message>
        <source>The rename was cancelled; the category and its titles are as they were.</source>
        <translation>Se canceló el cambio de nombre; la categoría y sus títulos siguen como estaban.</translation>
    </message>
    <message>
        <source>The deletion was cancelled; the category and its titles are as they were.</source>
        <translation>Se canceló la eliminación; la categoría y sus títulos siguen como estaban.</translation>
    </message>
    <message>
        <source>Giving the titles the new description...</source>
        <translation>Dando a los títulos la nueva descripción...</translation>
    </message>
    <message>
        <source>Deleting the category and its titles...</source>
        <translation>Eliminando la categoría y sus títulos...</translation>
    </message>
    <message>
        <source>CatDesc</source>
        <extracomment>The heading of the list of categories: a category&apos;s name.</extracomment>
        <translation>Categoría</translation>
    </message>
</context>
<context>
    <name>lw::FrmDef</name>
    <message>
        <source>  Setup</source>
        <translation>  Configuración</translation>
    </message>
    <message>
        <source> Field-%1</source>
        <translation> Campo-%1</translation>
    </message>
    <message>
        <source>People (User-Defined Fields)</source>
        <translation>Personas (campos definidos por el usuario)</translation>
    </message>
    <message>
        <source>People field %1</source>
        <translation>Campo de persona %1</translation>
    </message>
    <message>
        <source>People field %1 label</source>
        <translation>Etiqueta del campo de persona %1</translation>
    </message>
    <message>
        <source>Titles (User-Defined Fields)</source>
        <translation>Títulos (campos definidos por el usuario)</translation>
    </message>
    <message>
        <source>Title field %1</source>
        <translation>Campo de título %1</translation>
    </message>
    <message>
        <source>Title field %1 label</source>
        <translation>Etiqueta del campo de título %1</translation>
    </message>
    <message>
        <source># Days Till Due</source>
        <translation>N.º de días hasta el vencimiento</translation>
    </message>
    <message>
        <source> # Days</source>
        <translation> N.º de días</translation>
    </message>
    <message>
        <source>The default due date on titles will  be set for the date checked out + the above number of days. </source>
        <translation>La fecha de devolución predeterminada de los títulos será la fecha del préstamo más el número de días indicado arriba. </translation>
    </message>
    <message>
        <source> Titles a person may have out</source>
        <translation> Títulos que una persona puede tener prestados</translation>
    </message>
    <message>
        <source>Blank: no limit.</source>
        <translation>Vacío: sin límite.</translation>
    </message>
    <message>
        <source>Days a reserved title waits</source>
        <translation>Días que espera un título reservado</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Datos de la empresa</translation>
    </message>
    <message>
        <source> Company Name</source>
        <translation> Nombre de la empresa</translation>
    </message>
    <message>
        <source> Address-1</source>
        <translation> Dirección-1</translation>
    </message>
    <message>
        <source> Address-2</source>
        <translation> Dirección-2</translation>
    </message>
    <message>
        <source> Address-3</source>
        <translation> Dirección-3</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You must click on EDIT to enter information on this screen and SAVE to make sure the information is saved in the database. Click on CANCEL/EXIT to drop what you typed, or, when you are not editing, to leave this screen.</source>
        <translation>Debe hacer clic en EDITAR para introducir datos en esta pantalla y en GUARDAR para que queden guardados en la base de datos. Haga clic en CANCELAR para descartar lo escrito o, si no está editando, para salir de esta pantalla.</translation>
    </message>
    <message>
        <source>The database has no settings row, so the setup cannot be edited. Nothing was changed.</source>
        <translation>La base de datos no tiene fila de configuración, así que la configuración no se puede editar. No se cambió nada.</translation>
    </message>
    <message>
        <source>The number of days till due can be at most %1; this one is %2. Please type a smaller number of days.</source>
        <translation>El número de días hasta el vencimiento puede ser como máximo %1; este es %2. Escriba un número de días menor.</translation>
    </message>
    <message>
        <source>The settings were saved; the library that holds them is %1.</source>
        <translation>La configuración se guardó; la biblioteca que la contiene es %1.</translation>
    </message>
    <message>
        <source>Reminders by E-mail</source>
        <translation>Recordatorios por correo electrónico</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>kept in the desktop&apos;s secret store</source>
        <translation>guardada en el llavero</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Field-%1</source>
        <translation>Campo-%1</translation>
    </message>
    <message>
        <source> Mail server</source>
        <translation> Servidor de correo</translation>
    </message>
    <message>
        <source> Port</source>
        <translation> Puerto</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Seguridad</translation>
    </message>
    <message>
        <source> User</source>
        <translation> Usuario</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> Contraseña</translation>
    </message>
    <message>
        <source> Sender</source>
        <translation> Remitente</translation>
    </message>
    <message>
        <source> Address in</source>
        <translation> Dirección en</translation>
    </message>
    <message>
        <source> Days before due</source>
        <translation> Días antes del vencimiento</translation>
    </message>
    <message>
        <source>The mail server&apos;s port can be at most 65535; this one is %1.</source>
        <translation>El puerto del servidor de correo puede ser como máximo 65535; este es %1.</translation>
    </message>
    <message>
        <source>The sender &quot;%1&quot; is not an e-mail address.</source>
        <translation>El remitente «%1» no es una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>The language every desk&apos;s lists sort in. A library file sorts in each desk&apos;s own language instead.</source>
        <translation>El idioma en el que se ordenan las listas de todos los puestos. Un archivo de biblioteca ordena en cambio en el idioma de cada puesto.</translation>
    </message>
    <message>
        <source> Lists sort in</source>
        <translation> Las listas se ordenan en</translation>
    </message>
</context>
<context>
    <name>lw::FrmDesk</name>
    <message>
        <source>Desk</source>
        <translation>Mostrador</translation>
    </message>
    <message>
        <source> Scan</source>
        <translation> Lectura</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Scan or type a person&apos;s card or a title&apos;s code, then Enter.</source>
        <translation>Pase o escriba el carné de una persona o el código de un título y pulse Intro.</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>&amp;Prestar</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Devolver</translation>
    </message>
    <message>
        <source>Re&amp;new</source>
        <translation>&amp;Renovar</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>What the last scan did</source>
        <translation>Lo que hizo la última lectura</translation>
    </message>
    <message>
        <source>This sitting&apos;s transactions</source>
        <translation>Operaciones de esta sesión</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Next person</source>
        <translation>Siguiente persona</translation>
    </message>
    <message>
        <source>Ready for the next person.</source>
        <translation>Listo para la siguiente persona.</translation>
    </message>
    <message>
        <source>No scan for two minutes, so the borrower was cleared.</source>
        <translation>Dos minutos sin lectura, así que se quitó el lector.</translation>
    </message>
    <message>
        <source>No borrower: scan a person&apos;s card.</source>
        <translation>No hay lector: pase el carné de una persona.</translation>
    </message>
    <message>
        <source>Newest first; a click on a heading sorts by it.</source>
        <translation>Las más recientes primero; un clic en un encabezado ordena por él.</translation>
    </message>
</context>
<context>
    <name>lw::FrmFind</name>
    <message>
        <source>  Find Titles</source>
        <translation>  Buscar títulos</translation>
    </message>
    <message>
        <source>  Find People</source>
        <translation>  Buscar personas</translation>
    </message>
    <message>
        <source>Find titles whose title, category, cost, user fields or borrower contain:</source>
        <translation>Buscar los títulos cuyo título, categoría, coste, campos de usuario o lector contengan:</translation>
    </message>
    <message>
        <source>Find people whose names or user fields contain:</source>
        <translation>Buscar las personas cuyos nombres o campos de usuario contengan:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontrados</translation>
    </message>
    <message>
        <source>The first %1 found are shown; type more to narrow the list.</source>
        <translation>Se muestran los %L1 primeros encontrados; escriba más para acotar la lista.</translation>
    </message>
    <message numerus="yes">
        <source>%n found.</source>
        <translation>
            <numerusform>%Ln encontrado.</numerusform>
            <numerusform>%Ln encontrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find by any part of the texts (Ctrl+F)</source>
        <translation>Buscar por cualquier parte de los textos (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>lw::FrmHelp</name>
    <message>
        <source>Click once on any of the topics in the topics list to read the corresponding help text. The print button prints a hardcopy of the help text currently displayed. Click on Cancel/Exit to exit this screen.</source>
        <translation>Haga clic una vez en cualquiera de los temas de la lista para leer el texto de ayuda correspondiente. El botón Imprimir imprime en papel el texto de ayuda que se muestra. Haga clic en Salir para salir de esta pantalla.</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  Ayuda</translation>
    </message>
    <message>
        <source>  Topics</source>
        <translation>  Temas</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Lendwise help.pdf</source>
        <translation>Lendwise ayuda.pdf</translation>
    </message>
    <message>
        <source>Categories are the major subdivisions of your titles: kinds of media, such as books, tapes and videos, or subject areas, such as finance, marketing and computers. Every title belongs to exactly one category. A category is named by a description of up to 25 characters, and no description may be given twice. To add a category, click Add, type the description and click Save. To correct a description, click the category in the list, click Edit, make the change and click Save; every title of that category then carries the new description. To delete a category, click it in the list and click Delete. Deleting a category also deletes every title filed under it, so the program warns you first and deletes nothing unless you confirm. While you are adding or editing, Cancel/Exit drops the change you have not saved; otherwise it closes the window. Print prints the list of categories. The special category &quot;All Categories&quot; lets you browse the titles in the Titles window without regard to their category. It cannot be edited. You may delete it after a second question, but you then lose that way of browsing until you add the category again with exactly that description.</source>
        <translation>Las categorías son las grandes divisiones de sus títulos: tipos de soporte, como libros, cintas y vídeos, o materias, como finanzas, marketing e informática. Cada título pertenece exactamente a una categoría. Una categoría se nombra con una descripción de hasta 25 caracteres, y ninguna descripción puede repetirse. Para añadir una categoría, haga clic en Añadir, escriba la descripción y haga clic en Guardar. Para corregir una descripción, haga clic en la categoría en la lista, haga clic en Editar, haga el cambio y haga clic en Guardar; todos los títulos de esa categoría llevarán entonces la nueva descripción. Para eliminar una categoría, haga clic en ella en la lista y después en Eliminar. Eliminar una categoría elimina también todos los títulos clasificados en ella, por eso el programa le avisa antes y no elimina nada si usted no lo confirma. Mientras añade o edita, Cancelar descarta el cambio no guardado; si no, cierra la ventana. Imprimir imprime la lista de categorías. La categoría especial «All Categories» le permite recorrer los títulos en la ventana Títulos sin tener en cuenta su categoría. No se puede editar. Puede eliminarla tras una segunda pregunta, pero entonces pierde esa forma de recorrer los títulos hasta que vuelva a añadir la categoría con exactamente esa descripción.</translation>
    </message>
    <message>
        <source>The program keeps a list of people, the borrowers, so that it always knows who has which title checked out. Every person needs a first name and a last name of up to 15 characters each. Four more fields are optional and free for your own use, for example for a department, an office or a telephone number; each holds up to 50 characters, and their labels are set in the Setup window. To add a person, click Add, type the names and any other details and click Save. To change a person, click the name in the list, click Edit, make the changes and click Save. While you are adding or editing, Cancel/Exit drops what you have not saved; otherwise it closes the window. To delete a person, click the name in the list and click Delete. A person who still has titles checked out cannot be deleted: check those titles in first, then delete the person. A person who has reservations is deleted only after a question that says how many; their reservations are cancelled and the next in each queue moves up.</source>
        <translation>El programa lleva una lista de personas, los lectores, para saber siempre quién tiene prestado cada título. Cada persona necesita un nombre y un apellido de hasta 15 caracteres cada uno. Otros cuatro campos son opcionales y libres para su propio uso, por ejemplo para un departamento, un despacho o un número de teléfono; cada uno admite hasta 50 caracteres, y sus etiquetas se fijan en la ventana Configuración. Para añadir una persona, haga clic en Añadir, escriba los nombres y los demás datos y haga clic en Guardar. Para cambiar una persona, haga clic en su nombre en la lista, haga clic en Editar, haga los cambios y haga clic en Guardar. Mientras añade o edita, Cancelar descarta lo que no ha guardado; si no, cierra la ventana. Para eliminar una persona, haga clic en su nombre en la lista y después en Eliminar. No se puede eliminar a una persona que todavía tiene títulos prestados: registre primero la devolución de esos títulos y después elimine a la persona. A una persona con reservas solo se la elimina tras una pregunta que dice cuántas tiene; sus reservas se anulan y el siguiente de cada cola avanza un puesto.</translation>
    </message>
    <message>
        <source>Titles are the things the library lends: books, tapes, pieces of equipment or any other asset you want to keep track of. Every title has three fixed fields, its category, its title or description and its cost, and three user-defined fields whose labels are set in the Setup window. Before you add a title, choose its category in the category list above the title list; Add fills in that category. A category typed into the category field is checked against the categories on file and refused when it is not one of them. To check a title out, select it, pick the borrower in the people list below the date due field and click Check-Out: the borrower&apos;s name is filled in, the status becomes Out, the date out is today and the date due is today plus the number of days set in the Setup window. Both dates can be typed over while you edit the title, and Save stores them. A title that is out can be checked out to another person directly, without checking it in first. To check a title in, select it and click Check-In: the borrower and both dates are cleared and the status becomes In. The options All, In and Out limit the title list to all titles, to the titles that are in or to the titles that are out. To reserve a title that is out, select it, pick the person and click Reserve (see the topic Reservations).</source>
        <translation>Los títulos son lo que presta la biblioteca: libros, cintas, equipos o cualquier otro bien del que quiera llevar el control. Cada título tiene tres campos fijos, su categoría, su título o descripción y su coste, y tres campos definidos por el usuario cuyas etiquetas se fijan en la ventana Configuración. Antes de añadir un título, elija su categoría en la lista de categorías que hay sobre la lista de títulos; Añadir rellena esa categoría. Una categoría escrita en el campo de categoría se compara con las categorías registradas y se rechaza si no es una de ellas. Para prestar un título, selecciónelo, elija al lector en la lista de personas bajo el campo de fecha de devolución y haga clic en Prestar: se rellena el nombre del lector, el estado pasa a Out, la fecha de préstamo es hoy y la fecha de devolución es hoy más el número de días fijado en la ventana Configuración. Ambas fechas pueden sobrescribirse mientras edita el título, y Guardar las almacena. Un título prestado puede prestarse directamente a otra persona, sin registrar antes su devolución. Para registrar la devolución de un título, selecciónelo y haga clic en Devolver: el lector y ambas fechas se borran y el estado pasa a In. Las opciones Todos, Disponibles y Prestados limitan la lista a todos los títulos, a los disponibles o a los prestados. Para reservar un título prestado, selecciónelo, elija a la persona y haga clic en Reservar (vea el tema Reservas).</translation>
    </message>
    <message>
        <source>The Labels window, from Labels and Cards in the File menu, prints barcode labels for the titles and borrower cards for the people, for the scanner at the desk. Choose Title labels or Borrower cards, then which: the titles of one category, the titles added since the day typed beside it (that day included; titles added before the program kept that day have none), the numbers from one to another (leave To empty for every number from the first, such as the titles added since the last labels were printed) or every one. Choose the sheet: A4 with 3 by 8 labels of 70 by 37 mm, A4 with 3 by 7 labels of 70 by 42.3 mm, US Letter with 3 by 10 labels of 2.625 by 1 inch, or a roll of 62 by 29 mm labels for a label printer. On a sheet already partly used, type the place of its first free label in First free label, counted along the rows from 1 at the top left. A title&apos;s label shows the company name, the title (shortened where it is too long), its category, and a Code 128 barcode with the code under it; a card shows the company name, the person&apos;s name and the barcode. The code is the title&apos;s barcode or the person&apos;s card code, or, where there is none, T or P followed by the number. Preview shows the pages first; Print sends them to the printer, or offers a PDF file when there is none. Print at the printer&apos;s actual size, not fitted to the page, so that the labels meet the sheet.</source>
        <translation>La ventana Etiquetas, desde Etiquetas y carnés en el menú Archivo, imprime etiquetas con código de barras para los títulos y carnés de lector para las personas, para el lector de códigos del mostrador. Elija Etiquetas de títulos o Carnés de lector y luego cuáles: los títulos de una categoría, los títulos añadidos desde el día escrito al lado (ese día incluido; los títulos añadidos antes de que el programa guardara ese día no lo tienen), los números de uno a otro (deje Hasta vacío para todos los números desde el primero, como los títulos añadidos desde la última impresión de etiquetas) o todos. Elija la hoja: A4 con 3 por 8 etiquetas de 70 por 37 mm, A4 con 3 por 7 etiquetas de 70 por 42,3 mm, US Letter con 3 por 10 etiquetas de 2,625 por 1 pulgadas, o un rollo de etiquetas de 62 por 29 mm para una impresora de etiquetas. En una hoja ya usada en parte, escriba en Primera etiqueta libre la posición de su primera etiqueta libre, contando por filas desde 1 arriba a la izquierda. La etiqueta de un título muestra el nombre de la empresa, el título (acortado si es demasiado largo), su categoría y un código de barras Code 128 con el código debajo; un carné muestra el nombre de la empresa, el nombre de la persona y el código de barras. El código es el código de barras del título o el código de carné de la persona o, si no lo hay, T o P seguido del número. Previa muestra antes las páginas; Imprimir las envía a la impresora, u ofrece un archivo PDF si no hay ninguna. Imprima al tamaño real de la impresora, sin ajustar a la página, para que las etiquetas coincidan con la hoja.</translation>
    </message>
    <message>
        <source>The Setup window holds the settings of the whole program. There you name the user-defined fields: four labels for the fields of the people and three labels for the fields of the titles, each label up to 9 characters long. There, too, you set the default number of days between the check-out of a title and its due date: at every check-out the date due is set to the day of the check-out plus this number of days, and how many days a reserved title that came back waits for the person it is set aside for (left empty, a week). Last come the company name and the company&apos;s address in three lines. Click Edit, make your changes and click Save to store them; Cancel/Exit drops changes you have not saved, or closes the window when you are not editing. Save ends with a notice that names the library the settings were saved in; the titles and people windows that are open show the new labels and number of days at once.</source>
        <translation>La ventana Configuración contiene los ajustes de todo el programa. En ella se nombran los campos definidos por el usuario: cuatro etiquetas para los campos de las personas y tres para los de los títulos, cada una de hasta 9 caracteres. También se fija en ella el número predeterminado de días entre el préstamo de un título y su fecha de devolución: en cada préstamo la fecha de devolución es el día del préstamo más ese número de días; y cuántos días espera un título reservado que ha vuelto a la persona para la que está apartado (vacío, una semana). Por último vienen el nombre de la empresa y su dirección en tres líneas. Haga clic en Editar, haga los cambios y haga clic en Guardar para almacenarlos; Cancelar descarta los cambios no guardados, o cierra la ventana cuando no está editando. Guardar termina con un aviso que nombra la biblioteca en la que se guardó la configuración; las ventanas de títulos y de personas abiertas muestran al instante las nuevas etiquetas y el nuevo número de días.</translation>
    </message>
    <message>
        <source>Everything Lendwise keeps is stored in one database file, lndw32.mdb, in the program&apos;s own folder. It is an SQLite 3 database file, which the standard sqlite3 shell can open directly. In the shell the command PRAGMA integrity_check; checks the file and answers ok when it is sound, and the command VACUUM; compacts the file, giving back the space that deleted titles, people and categories leave behind. The tables of the database must not be changed in any way, neither their names nor their columns nor their rules: the program relies on them and could no longer work with a changed file. Close Lendwise before you open the file in the shell, and always take a backup copy of lndw32.mdb before any such step, so that you can put the copy back if something goes wrong.</source>
        <translation>Todo lo que guarda Lendwise se almacena en un único archivo de base de datos, lndw32.mdb, en la carpeta del propio programa. Es un archivo de base de datos SQLite 3, que el intérprete estándar sqlite3 puede abrir directamente. En el intérprete, la orden PRAGMA integrity_check; comprueba el archivo y responde ok cuando está en buen estado, y la orden VACUUM; compacta el archivo y recupera el espacio que dejan los títulos, personas y categorías eliminados. Las tablas de la base de datos no deben cambiarse de ningún modo, ni sus nombres ni sus columnas ni sus reglas: el programa depende de ellas y ya no podría trabajar con un archivo cambiado. Cierre Lendwise antes de abrir el archivo en el intérprete y haga siempre una copia de seguridad de lndw32.mdb antes de cualquier paso así, para poder restaurar la copia si algo sale mal.</translation>
    </message>
    <message>
        <source>This is the 32-bit version of Lendwise, Version 2.00. An earlier version of the program kept its data in three random-access files, one for the people, one for the titles and one for the categories, and it grew slow once the library held many titles. This version keeps all of its data in one database file instead (see the topic Database). Data of the earlier version is not taken over: its titles, categories and people are entered again in this version.</source>
        <translation>Esta es la versión de 32 bits de Lendwise, versión 2.00. Una versión anterior del programa guardaba sus datos en tres archivos de acceso aleatorio, uno para las personas, otro para los títulos y otro para las categorías, y se volvía lenta cuando la biblioteca tenía muchos títulos. Esta versión guarda en cambio todos sus datos en un único archivo de base de datos (vea el tema Base de datos). Los datos de la versión anterior no se traspasan: sus títulos, categorías y personas se vuelven a introducir en esta versión.</translation>
    </message>
    <message>
        <source>The Overdue window, from the File menu or the Overdue button of the Titles window, lists who has what: by default every title that is out past its due date, or, as chosen in Show, the titles due within 7 days or every title that is out. Each row tells who has it, the title, its category, when it went out, when it is due and the days: how many it is late, or, negative, how many are left. A click on a heading sorts the list by that column. A double click on a row opens that title in the Titles window, where it can be checked in or renewed. Print and Preview print the list as shown, as a table with one line per loan; Reminders prints one page for each borrower of the list, with your company&apos;s name and address from the Setup window and each of that borrower&apos;s titles with its due date, ready to be handed or sent to them; under the borrower&apos;s name it carries each of the four people fields that has a label in the Setup window (a department, a room), so that a colleague can deliver it. Close closes the window. The list is read again whenever the window is opened.</source>
        <translation>La ventana Préstamos vencidos, desde el menú Archivo o el botón Vencidos de la ventana Títulos, muestra quién tiene qué: de forma predeterminada, todos los títulos prestados con la fecha de devolución ya pasada o, según lo elegido en Mostrar, los títulos que vencen en los próximos 7 días o todos los prestados. Cada fila indica quién lo tiene, el título, su categoría, cuándo se prestó, cuándo vence y los días: cuántos lleva de retraso o, en negativo, cuántos quedan. Un clic en un encabezado ordena la lista por esa columna. Un doble clic en una fila abre ese título en la ventana Títulos, donde se puede registrar su devolución o renovarlo. Imprimir y Previa imprimen la lista tal como se ve, como una tabla con una línea por préstamo; Recordatorios imprime una página por cada lector de la lista, con el nombre y la dirección de su empresa tomados de la ventana Configuración y cada título de ese lector con su fecha de devolución, lista para entregársela o enviársela; bajo el nombre del lector figura cada uno de los cuatro campos de persona que tiene etiqueta en la ventana Configuración (un departamento, un despacho), para que un compañero pueda entregarla. Cerrar cierra la ventana. La lista se vuelve a leer cada vez que se abre la ventana.</translation>
    </message>
    <message>
        <source>Every loan is kept after the title has come back, so the program can tell who had a title and when. The History button of the Titles window lists the loans of the current title: when it went out, when it was due, when it came back and who had it. The History button of the People window lists the loans of the current person in the same way, with the titles they borrowed. A loan of a title or a person deleted since keeps the names it was made with. The reservations stand among the loans: the day each was placed, the day the title was set aside with the last day it waited, and the day it was collected, cancelled or expired. Close closes the window.</source>
        <translation>Cada préstamo se conserva después de que el título haya vuelto, para que el programa pueda decir quién tuvo un título y cuándo. El botón Historial de la ventana Títulos muestra los préstamos del título actual: cuándo se prestó, cuándo vencía, cuándo volvió y quién lo tuvo. El botón Historial de la ventana Personas muestra del mismo modo los préstamos de la persona actual, con los títulos que se llevó. El préstamo de un título o de una persona eliminados después conserva los nombres con los que se hizo. Las reservas figuran entre los préstamos: el día en que se hizo cada una, el día en que el título se apartó con el último día que esperó, y el día en que se recogió, se anuló o caducó. Cerrar cierra la ventana.</translation>
    </message>
    <message>
        <source>A title that is out can be reserved: select it in the Titles window, pick the person in the people list and click Reserve, and the person joins the end of the title&apos;s queue. A title that is in with nobody waiting for it is simply checked out to the person instead, and the program says so. When a title with a queue is checked in, the program tells you whom to put it aside for; it waits for that person for the number of days set in the Setup window (a week when it is left empty), and then for the next in the queue. Checking it out to that person ends the reservation; checking it out to anyone else asks you first, naming the person and the day, and the person keeps the first place in the queue. Deleting a title cancels its reservations, and a person with reservations is deleted only after a question that says how many. The Reservations window, from the File menu or the Reservations button of the Titles window (then for that title only), lists the reservations waiting, those ready to collect, or all that are open, with each one&apos;s place in its queue. Cancel reservation cancels the one selected; Print and Preview print the list, followed by a ready-to-collect slip for each title set aside, with the person&apos;s name and the people fields set up in the Setup window.</source>
        <translation>Un título prestado se puede reservar: selecciónelo en la ventana Títulos, elija a la persona en la lista de personas y haga clic en Reservar, y la persona se pone al final de la cola del título. Un título disponible que nadie espera se presta simplemente a la persona, y el programa lo indica. Cuando se devuelve un título con cola, el programa le dice para quién debe apartarlo; espera a esa persona el número de días fijado en la ventana Configuración (una semana si se deja vacío) y después al siguiente de la cola. Prestárselo a esa persona cierra la reserva; prestárselo a cualquier otra le pregunta antes, nombrando a la persona y el día, y la persona conserva el primer puesto de la cola. Eliminar un título anula sus reservas, y a una persona con reservas solo se la elimina tras una pregunta que dice cuántas tiene. La ventana Reservas, desde el menú Archivo o el botón Reservas de la ventana Títulos (entonces solo para ese título), muestra las reservas en espera, las listas para recoger o todas las abiertas, con el puesto de cada una en su cola. Anular reserva anula la seleccionada; Imprimir y Previa imprimen la lista, seguida de un aviso de recogida por cada título apartado, con el nombre de la persona y los campos de persona fijados en la ventana Configuración.</translation>
    </message>
    <message>
        <source>The Find button of the Titles and People windows, or Ctrl+F, opens a search by any part of a text. Type a few letters: the list shows at once every title whose title, category, cost, user fields or borrower holds them anywhere, or every person whose names or user fields hold them, without regard to letter case or accents. The Down key moves from the box into the list. A double click or Enter on a row makes that title or person the current one of its window. When very many rows match, the first of them are shown and the window says so: type more to narrow the list.</source>
        <translation>El botón Buscar de las ventanas Títulos y Personas, o Ctrl+F, abre una búsqueda por cualquier parte de un texto. Escriba unas letras: la lista muestra al instante cada título cuyo título, categoría, coste, campos de usuario o lector las contenga en cualquier lugar, o cada persona cuyos nombres o campos de usuario las contengan, sin distinguir mayúsculas ni acentos. La tecla Abajo pasa del cuadro a la lista. Un doble clic o Intro sobre una fila hace de ese título o persona el actual de su ventana. Cuando coinciden muchísimas filas, se muestran las primeras y la ventana lo indica: escriba más para acotar la lista.</translation>
    </message>
    <message>
        <source>The Statistics window, from the File menu, shows the library at a glance: a chart of the loans of each month with those that came back late, a chart of the titles of the largest categories split into those in, out and overdue, and the ten most lent titles and most active borrowers. The period chosen at the bottom (the last 12 months, this year, last year or everything) sets which loans are counted. Refresh reads the figures again, Print and Preview put them on paper, and Save writes the charts to a picture or a PDF file.</source>
        <translation>La ventana Estadísticas, desde el menú Archivo, muestra la biblioteca de un vistazo: un gráfico de los préstamos de cada mes con los que se devolvieron con retraso, un gráfico de los títulos de las categorías más grandes repartidos entre disponibles, prestados y vencidos, y los diez títulos más prestados y los lectores más activos. El periodo elegido abajo (los últimos 12 meses, este año, el año pasado o todo) fija qué préstamos se cuentan. Actualizar vuelve a leer las cifras, Imprimir y Previa las pasan a papel, y Guardar escribe los gráficos en una imagen o en un archivo PDF.</translation>
    </message>
    <message>
        <source>Export in the File menu writes the titles or the people to a comma-separated file that a spreadsheet program opens, with accents kept and dates written as year-month-day. Import reads such a file back: a preview shows the first rows and what each column becomes, and then every row is added or none is. A row that cannot be added is listed with its line and the reason, and nothing of the file is added until every row is right. Import the people before the titles, so that a title that is out finds its borrower.</source>
        <translation>Exportar, en el menú Archivo, escribe los títulos o las personas en un archivo separado por comas que abre una hoja de cálculo, con los acentos conservados y las fechas escritas como año-mes-día. Importar vuelve a leer un archivo así: una vista previa muestra las primeras filas y en qué se convierte cada columna, y después se añaden todas las filas o ninguna. Una fila que no se puede añadir aparece con su línea y el motivo, y no se añade nada del archivo hasta que todas las filas estén bien. Importe las personas antes que los títulos, para que un título prestado encuentre a su lector.</translation>
    </message>
    <message>
        <source>Backup in the File menu writes a checked copy of the whole library to a file of your choice, while the program goes on working; keep such copies away from the computer. Restore puts a backup in the place of the open library after checking it, and keeps the replaced library beside it under a name that tells the date and time it was replaced, so that nothing is lost by restoring the wrong copy.</source>
        <translation>Copia de seguridad, en el menú Archivo, escribe una copia comprobada de toda la biblioteca en el archivo que usted elija, mientras el programa sigue trabajando; guarde esas copias lejos del ordenador. Restaurar pone una copia de seguridad en lugar de la biblioteca abierta tras comprobarla, y conserva al lado la biblioteca sustituida con un nombre que indica la fecha y la hora en que se sustituyó, para que no se pierda nada si se restaura la copia equivocada.</translation>
    </message>
    <message>
        <source>The Desk window (File menu, or Ctrl+D in the main window) lends and takes back titles by scanning or typing their codes. A scanner is a keyboard that types a code and presses Enter; everything goes into the one Scan box, which keeps the focus. Scan a person&apos;s card first: they become the borrower, shown with the titles they have out and how many are overdue. Then each title scanned is lent to them at once with the usual loan period and listed in the grid, newest first, with its due date. Choose Return to take titles back, or Renew to make titles that are out due again from today (Alt+R, Alt+N, Alt+L for Lend). A code is read in this order: a title&apos;s Barcode, a person&apos;s Card code (a code that is both is refused until one of them is changed), T and a title&apos;s number, P and a person&apos;s number; a number alone is a person while nobody is chosen and a title once someone is. Nothing interrupts a run of scans: a refusal (no borrower yet, an unknown code, a title out to someone else, the borrower at the limit of titles set in Setup) is a red line and a beep. Undo takes back the newest transaction, as long as nothing changed the title since. Next person, Escape or two minutes without a scan clear the borrower, so nobody borrows on the last person&apos;s card.</source>
        <translation>La ventana Mostrador (menú Archivo, o Ctrl+D en la ventana principal) presta y recibe títulos leyendo o escribiendo sus códigos. Un lector de códigos es un teclado que escribe un código y pulsa Intro; todo va al único cuadro Lectura, que conserva el foco. Pase primero el carné de una persona: pasa a ser el lector, y se muestra con los títulos que tiene prestados y cuántos están vencidos. Después, cada título leído se le presta al momento con el plazo de préstamo habitual y aparece en la tabla, el más reciente primero, con su fecha de devolución. Elija Devolver para recibir títulos, o Renovar para que los títulos prestados venzan de nuevo a partir de hoy (Alt+D, Alt+R, Alt+P para Prestar). Un código se interpreta en este orden: el código de barras de un título, el código de carné de una persona (un código que es ambas cosas se rechaza hasta que se cambie uno de ellos), T y el número de un título, P y el número de una persona; un número solo es una persona mientras no hay nadie elegido y un título en cuanto lo hay. Nada interrumpe una serie de lecturas: un rechazo (todavía sin lector, un código desconocido, un título prestado a otra persona, el lector en el límite de títulos fijado en Configuración) es una línea roja y un pitido. Deshacer anula la operación más reciente, siempre que nada haya cambiado el título desde entonces. Siguiente persona, Escape o dos minutos sin lectura quitan el lector, para que nadie se lleve préstamos con el carné de la persona anterior.</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Overdue and reminders</source>
        <translation>Vencidos y avisos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Import and export</source>
        <translation>Importar y exportar</translation>
    </message>
    <message>
        <source>Backup and restore</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Mostrador</translation>
    </message>
</context>
<context>
    <name>lw::FrmHistory</name>
    <message>
        <source>  History </source>
        <translation>  Historial </translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Loans of the title: %1</source>
        <translation>Préstamos del título: %1</translation>
    </message>
    <message>
        <source>Loans of %1</source>
        <translation>Préstamos de %1</translation>
    </message>
</context>
<context>
    <name>lw::FrmHolds</name>
    <message>
        <source>  Reservations </source>
        <translation>  Reservas </translation>
    </message>
    <message>
        <source>Reservations of every title</source>
        <translation>Reservas de todos los títulos</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>All open</source>
        <translation>Todas las abiertas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>Anular reserva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reservations of the title: %1</source>
        <translation>Reservas del título: %1</translation>
    </message>
    <message>
        <source>Please select a reservation to cancel first.</source>
        <translation>Seleccione primero una reserva para anularla.</translation>
    </message>
    <message>
        <source>Cancel the reservation of %1 for %2?</source>
        <translation>¿Anular la reserva de %1 para %2?</translation>
    </message>
    <message>
        <source>No reservations are listed, so there is nothing to print.</source>
        <translation>No hay reservas en la lista, así que no hay nada que imprimir.</translation>
    </message>
    <message>
        <source>Lendwise reservations.pdf</source>
        <translation>Lendwise reservas.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmImport</name>
    <message numerus="yes">
        <source>%1
holds %n row(s) of titles.</source>
        <translation>
            <numerusform>%1
contiene %Ln fila de títulos.</numerusform>
            <numerusform>%1
contiene %Ln filas de títulos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
holds %n row(s) of people.</source>
        <translation>
            <numerusform>%1
contiene %Ln fila de personas.</numerusform>
            <numerusform>%1
contiene %Ln filas de personas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them the library already holds.</source>
        <translation>
            <numerusform>%Ln de ellas ya está en la biblioteca.</numerusform>
            <numerusform>%Ln de ellas ya están en la biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip the %n row(s) already on file instead of refusing the whole file</source>
        <translation>
            <numerusform>&amp;Omitir la %Ln fila ya registrada en lugar de rechazar todo el archivo</numerusform>
            <numerusform>&amp;Omitir las %Ln filas ya registradas en lugar de rechazar todo el archivo</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import titles</source>
        <translation>Importar títulos</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Importar personas</translation>
    </message>
    <message>
        <source>Each column&apos;s heading says what it becomes; the rows below are the first of the file.</source>
        <translation>El encabezado de cada columna dice en qué se convierte; las filas de abajo son las primeras del archivo.</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>Las primeras filas del archivo</translation>
    </message>
</context>
<context>
    <name>lw::FrmJob</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>lw::FrmLabels</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Title labels</source>
        <translation>&amp;Etiquetas de títulos</translation>
    </message>
    <message>
        <source>Borrower &amp;cards</source>
        <translation>&amp;Carnés de lector</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Cuáles</translation>
    </message>
    <message>
        <source>The titles of the cate&amp;gory</source>
        <translation>Los títulos de la cate&amp;goría</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>The titles added &amp;since</source>
        <translation>Los títulos añadidos &amp;desde</translation>
    </message>
    <message>
        <source>Added since</source>
        <translation>Añadidos desde</translation>
    </message>
    <message>
        <source>The day the titles were added from, that day included.</source>
        <translation>El día desde el que se añadieron los títulos, ese día incluido.</translation>
    </message>
    <message>
        <source>The &amp;numbers</source>
        <translation>Los &amp;números</translation>
    </message>
    <message>
        <source> From</source>
        <translation> Desde</translation>
    </message>
    <message>
        <source> To</source>
        <translation> Hasta</translation>
    </message>
    <message>
        <source>&amp;Every one</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source> Sheet</source>
        <translation> Hoja</translation>
    </message>
    <message>
        <source> First free label</source>
        <translation> Primera etiqueta libre</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>Primera etiqueta libre</translation>
    </message>
    <message>
        <source>On a sheet already partly used: the place of its first free label, counted along the rows from 1 at the top left.</source>
        <translation>En una hoja ya usada en parte: la posición de su primera etiqueta libre, contando por filas desde 1 arriba a la izquierda.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>There is no category to print the labels of.</source>
        <translation>No hay ninguna categoría de la que imprimir etiquetas.</translation>
    </message>
    <message>
        <source>The first free label must be a number from 1 to %1, its place on this sheet.</source>
        <translation>La primera etiqueta libre debe ser un número de 1 a %1, su posición en esta hoja.</translation>
    </message>
    <message>
        <source>No title is of this choice, so there is no label to print.</source>
        <translation>Ningún título corresponde a esta elección, así que no hay etiquetas que imprimir.</translation>
    </message>
    <message>
        <source>No person is of this choice, so there is no card to print.</source>
        <translation>Ninguna persona corresponde a esta elección, así que no hay carnés que imprimir.</translation>
    </message>
    <message>
        <source>Lendwise labels.pdf</source>
        <translation>Lendwise etiquetas.pdf</translation>
    </message>
    <message>
        <source>Lendwise cards.pdf</source>
        <translation>Lendwise carnés.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmMain</name>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Click here to manage the assets (or titles) you want to keep track of. Check items out and check them back in. </source>
        <translation>Haga clic aquí para gestionar los bienes (o títulos) de los que quiere llevar el control. Preste ejemplares y registre su devolución. </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Click here to maintain the categories under which you want to organize your titles. </source>
        <translation>Haga clic aquí para mantener las categorías en las que quiere organizar sus títulos. </translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Click here to maintain the list of people who check titles out and in. </source>
        <translation>Haga clic aquí para mantener la lista de personas que se llevan y devuelven títulos. </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Click here to set up the program defaults: field labels, the loan period and your company&apos;s details. </source>
        <translation>Haga clic aquí para fijar los valores predeterminados del programa: etiquetas de los campos, plazo de préstamo y datos de su empresa. </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Click here to review information provided by the programmer on various topics. </source>
        <translation>Haga clic aquí para consultar la información que el programador ofrece sobre varios temas. </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source> Click here to exit the program. </source>
        <translation> Haga clic aquí para salir del programa. </translation>
    </message>
    <message>
        <source>  Lendwise Database - 32 Bit Version</source>
        <translation>  Base de datos Lendwise - Versión de 32 bits</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>O&amp;verdue</source>
        <translation>Préstamos &amp;vencidos</translation>
    </message>
    <message>
        <source>&amp;Labels and Cards</source>
        <translation>Eti&amp;quetas y carnés</translation>
    </message>
    <message>
        <source>&amp;Desk</source>
        <translation>&amp;Mostrador</translation>
    </message>
    <message>
        <source>Reserv&amp;ations</source>
        <translation>Re&amp;servas</translation>
    </message>
    <message>
        <source>About Lendwise</source>
        <translation>Acerca de Lendwise</translation>
    </message>
    <message>
        <source>Lendwise keeps the catalogue of an office lending library: the titles, their categories and the people who borrow them, who has what and when it is due back.</source>
        <translation>Lendwise lleva el catálogo de una biblioteca de préstamo de oficina: los títulos, sus categorías y las personas que se los llevan, quién tiene qué y cuándo debe devolverlo.</translation>
    </message>
    <message>
        <source>Proprietary software, licensed to your office for its own use: it may not be copied, sold or passed on without the written permission of its makers. Copyright 2026 Lendwise.</source>
        <translation>Software propietario, con licencia para el uso propio de su oficina: no puede copiarse, venderse ni cederse sin el permiso por escrito de sus autores. Copyright 2026 Lendwise.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;All files (*)</source>
        <translation>Archivos separados por comas (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Lendwise backups (*.lwb);;All files (*)</source>
        <translation>Copias de seguridad de Lendwise (*.lwb);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%Ln título</numerusform>
            <numerusform>%Ln títulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%Ln persona</numerusform>
            <numerusform>%Ln personas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Titles...</source>
        <translation>Títulos...</translation>
    </message>
    <message>
        <source>People...</source>
        <translation>Personas...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>Res&amp;taurar...</translation>
    </message>
    <message>
        <source>Lendwise titles.csv</source>
        <translation>Lendwise títulos.csv</translation>
    </message>
    <message>
        <source>Lendwise people.csv</source>
        <translation>Lendwise personas.csv</translation>
    </message>
    <message>
        <source>Exporting titles...</source>
        <translation>Exportando títulos...</translation>
    </message>
    <message>
        <source>Exporting people...</source>
        <translation>Exportando personas...</translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation>Se canceló la exportación; no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>Se exportó a %2: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n category(ies) that are not on file: %1. Do you want them created with the titles? If not, their titles are refused.</source>
        <translation>
            <numerusform>El archivo nombra %Ln categoría que no está registrada: %1. ¿Quiere crearla con los títulos? Si no, sus títulos se rechazan.</numerusform>
            <numerusform>El archivo nombra %Ln categorías que no están registradas: %1. ¿Quiere crearlas con los títulos? Si no, sus títulos se rechazan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was added.</source>
        <translation>Se canceló la importación; no se añadió nada.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) of the file refused.

%1</source>
        <translation>
            <numerusform>No se importó nada: se rechazó %Ln fila del archivo.

%1</numerusform>
            <numerusform>No se importó nada: se rechazaron %Ln filas del archivo.

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <translation>Se importó de %2: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) already on file were left out.</source>
        <translation>
            <numerusform>Se omitió %Ln título ya registrado.</numerusform>
            <numerusform>Se omitieron %Ln títulos ya registrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) already on file were left out.</source>
        <translation>
            <numerusform>Se omitió %Ln persona ya registrada.</numerusform>
            <numerusform>Se omitieron %Ln personas ya registradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>New categories: %1.</source>
        <translation>Categorías nuevas: %1.</translation>
    </message>
    <message>
        <source>Lendwise backup %1.lwb</source>
        <translation>Lendwise copia de seguridad %1.lwb</translation>
    </message>
    <message>
        <source>The library was copied to %1, and the copy was checked and found sound.</source>
        <translation>La biblioteca se copió en %1, y la copia se comprobó y está en buen estado.</translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you restore a backup.</source>
        <translation>Una ventana está añadiendo o editando un registro. Guárdelo o cancélelo antes de restaurar una copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup %1 was checked and can be restored. Replace the whole library with it? Every working window is closed first, and the library as it is now is kept beside it.</source>
        <translation>La copia de seguridad %1 se comprobó y se puede restaurar. ¿Sustituir toda la biblioteca por ella? Antes se cierran todas las ventanas de trabajo, y la biblioteca tal como está ahora se conserva al lado.</translation>
    </message>
    <message>
        <source>The library was restored from %1. The library as it was is kept as %2.</source>
        <translation>La biblioteca se restauró desde %1. La biblioteca tal como estaba se conserva como %2.</translation>
    </message>
    <message>
        <source>&amp;Open Library...</source>
        <translation>&amp;Abrir biblioteca...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Libraries</source>
        <translation>Bibliotecas &amp;recientes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s), %1 out, %2 overdue</source>
        <translation>
            <numerusform>%Ln título; prestados: %L1, vencidos: %L2</numerusform>
            <numerusform>%Ln títulos; prestados: %L1, vencidos: %L2</numerusform>
        </translation>
    </message>
    <message>
        <source>the figures cannot be read now</source>
        <translation>las cifras no se pueden leer ahora</translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you open another library.</source>
        <translation>Una ventana está añadiendo o editando un registro. Guárdelo o cancélelo antes de abrir otra biblioteca.</translation>
    </message>
    <message>
        <source>The password in the server&apos;s address was used to open it but not remembered: Lendwise keeps no password. Put it in the file .pgpass in your home folder (readable only by you) or in the desktop&apos;s secret store, and give the address without it.</source>
        <translation>La contraseña de la dirección del servidor se usó para abrirlo pero no se recordó: Lendwise no guarda contraseñas. Póngala en el archivo .pgpass de su carpeta personal (legible solo por usted) o en el llavero del escritorio, y dé la dirección sin ella.</translation>
    </message>
</context>
<context>
    <name>lw::FrmOpenLibrary</name>
    <message>
        <source>Open Library</source>
        <translation>Abrir biblioteca</translation>
    </message>
    <message>
        <source>A library &amp;file</source>
        <translation>Un &amp;archivo de biblioteca</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>A library on a &amp;server</source>
        <translation>Una biblioteca en un &amp;servidor</translation>
    </message>
    <message>
        <source>from ~/.pgpass when left empty; never saved</source>
        <translation>de ~/.pgpass si se deja vacía; nunca se guarda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>E&amp;quipo:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de datos:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Lendwise libraries (*.mdb);;All files (*)</source>
        <translation>Bibliotecas de Lendwise (*.mdb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please give the library file to open.</source>
        <translation>Indique el archivo de biblioteca que se debe abrir.</translation>
    </message>
    <message>
        <source>Please give the name of the database on the server.</source>
        <translation>Indique el nombre de la base de datos en el servidor.</translation>
    </message>
    <message>
        <source>Library file</source>
        <translation>Archivo de biblioteca</translation>
    </message>
</context>
<context>
    <name>lw::FrmOverdue</name>
    <message>
        <source>  Overdue </source>
        <translation>  Préstamos vencidos </translation>
    </message>
    <message>
        <source> Show</source>
        <translation> Mostrar</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Vencen en 7 días</translation>
    </message>
    <message>
        <source>All out</source>
        <translation>Todos los prestados</translation>
    </message>
    <message>
        <source>Titles out</source>
        <translation>Títulos prestados</translation>
    </message>
    <message>
        <source>A click on a heading sorts by it; a double click opens the title in the titles window.</source>
        <translation>Un clic en un encabezado ordena por él; un doble clic abre el título en la ventana de títulos.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No titles are overdue, so there is nothing to print.</source>
        <translation>No hay títulos vencidos, así que no hay nada que imprimir.</translation>
    </message>
    <message>
        <source>No titles are due within 7 days, so there is nothing to print.</source>
        <translation>No hay títulos que venzan en 7 días, así que no hay nada que imprimir.</translation>
    </message>
    <message>
        <source>No titles are out, so there is nothing to print.</source>
        <translation>No hay títulos prestados, así que no hay nada que imprimir.</translation>
    </message>
    <message>
        <source>Lendwise overdue.pdf</source>
        <translation>Lendwise vencidos.pdf</translation>
    </message>
    <message>
        <source>Lendwise reminders.pdf</source>
        <translation>Lendwise recordatorios.pdf</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) went by e-mail.</source>
        <translation>
            <numerusform>Se envió %Ln recordatorio por correo electrónico.</numerusform>
            <numerusform>Se enviaron %Ln recordatorios por correo electrónico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrower(s) without an e-mail address; the reminder(s) can be printed with Reminders.</source>
        <translation>
            <numerusform>%Ln lector sin dirección de correo electrónico; el recordatorio se puede imprimir con Recordatorios.</numerusform>
            <numerusform>%Ln lectores sin dirección de correo electrónico; los recordatorios se pueden imprimir con Recordatorios.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to %1: %2</source>
        <translation>No enviado a %1: %2</translation>
    </message>
    <message>
        <source>Not known whether it reached %1: %2</source>
        <translation>No se sabe si llegó a %1: %2</translation>
    </message>
    <message>
        <source>Sending the reminders by e-mail...</source>
        <translation>Enviando los recordatorios por correo electrónico...</translation>
    </message>
    <message>
        <source>Preview reminders</source>
        <translation>Previa de recordatorios</translation>
    </message>
</context>
<context>
    <name>lw::FrmPeo</name>
    <message>
        <source>You are already adding or editing a person. You must save or cancel the current before you can use this command.</source>
        <translation>Ya está añadiendo o editando una persona. Debe guardarla o cancelarla antes de usar este comando.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no personnel records, you click ADD to create one.</source>
        <translation>No hay ningún registro seleccionado. Para editar un registro existente, primero haga clic en él en la lista para seleccionarlo. Después podrá editarlo. Si no hay ninguna persona, haga clic en AÑADIR para crear una.</translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the personnel table.</source>
        <translation>No hay nada que guardar. No está añadiendo ni editando en la tabla de personas.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current personnel record.</source>
        <translation>Está en modo de edición. No puede eliminar un registro hasta que guarde o cancele los cambios que está haciendo en la persona actual.</translation>
    </message>
    <message>
        <source>No Current Record ...</source>
        <translation>No hay registro actual...</translation>
    </message>
    <message>
        <source>No Current Record .....</source>
        <translation>No hay registro actual.....</translation>
    </message>
    <message>
        <source>This person does not have any titles currently checked out. Are you sure you want to delete this person now ?</source>
        <translation>Esta persona no tiene ningún título prestado ahora. ¿Seguro que quiere eliminar a esta persona?</translation>
    </message>
    <message>
        <source> First name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Lst Name</source>
        <translation> Apellido</translation>
    </message>
    <message>
        <source>  People </source>
        <translation>  Personas </translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source> Card code</source>
        <translation> Carné</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation>No hay ninguna persona seleccionada</translation>
    </message>
    <message>
        <source>You are adding or editing a person. Save or cancel it before you go to another person.</source>
        <translation>Está añadiendo o editando una persona. Guárdela o cancélela antes de pasar a otra persona.</translation>
    </message>
    <message>
        <source>This person is no longer on file; they may have been deleted in the meantime.</source>
        <translation>Esta persona ya no está registrada; puede que se haya eliminado entretanto.</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source>Lendwise people.pdf</source>
        <translation>Lendwise personas.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmStats</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Loans per month</source>
        <translation>Préstamos por mes</translation>
    </message>
    <message>
        <source>Titles per category</source>
        <translation>Títulos por categoría</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>The most lent titles</source>
        <translation>Los títulos más prestados</translation>
    </message>
    <message>
        <source>Out now</source>
        <translation>Prestados ahora</translation>
    </message>
    <message>
        <source>The most active borrowers</source>
        <translation>Los lectores más activos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Lendwise statistics.pdf</source>
        <translation>Lendwise estadísticas.pdf</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The charts could not be saved to %1: %2</source>
        <translation>No se pudieron guardar los gráficos en %1: %2</translation>
    </message>
    <message>
        <source>The charts were saved to %1.</source>
        <translation>Los gráficos se guardaron en %1.</translation>
    </message>
    <message>
        <source>Returned late</source>
        <translation>Devueltos con retraso</translation>
    </message>
    <message>
        <source>Loans per year</source>
        <translation>Préstamos por año</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Prestados</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>%1: %2 loans, %3 returned late</source>
        <translation>%1: préstamos %L2, devueltos con retraso %L3</translation>
    </message>
    <message>
        <source>%1: %2 in, %3 out, %4 overdue</source>
        <translation>%1: disponibles %L2, prestados %L3, vencidos %L4</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>El año pasado</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>Los últimos 12 meses</translation>
    </message>
    <message>
        <source>Lendwise statistics</source>
        <translation>Estadísticas de Lendwise</translation>
    </message>
    <message>
        <source>%1, as of %2</source>
        <translation>%1, a %2</translation>
    </message>
    <message>
        <source>Most lent titles</source>
        <translation>Títulos más prestados</translation>
    </message>
    <message>
        <source>Most active borrowers</source>
        <translation>Lectores más activos</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
</context>
<context>
    <name>lw::FrmTit</name>
    <message>
        <source>  Lendwise :  32 Bit Version</source>
        <translation>  Lendwise:  versión de 32 bits</translation>
    </message>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another title.</source>
        <translation>Ya está en modo de edición. Debe guardar o cancelar la entrada actual antes de añadir otro título.</translation>
    </message>
    <message>
        <source>You are already adding or editing a title. You must save or cancel the current before you can use this command.</source>
        <translation>Ya está añadiendo o editando un título. Debe guardarlo o cancelarlo antes de usar este comando.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no titles records, you click ADD to create one.</source>
        <translation>No hay ningún registro seleccionado. Para editar un registro existente, primero haga clic en él en la lista para seleccionarlo. Después podrá editarlo. Si no hay ningún título, haga clic en AÑADIR para crear uno.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current title record.</source>
        <translation>Está en modo de edición. No puede eliminar un registro hasta que guarde o cancele los cambios que está haciendo en el título actual.</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>No hay registro actual</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this title?</source>
        <translation>¿Seguro que quiere eliminar este título?</translation>
    </message>
    <message>
        <source>Invalid Date Format !</source>
        <translation>¡Formato de fecha no válido!</translation>
    </message>
    <message>
        <source>Invalid category. Perhaps you did not spell the category correctly. Either correct the spelling or click on on one of the available categories in the categories drop-down list control.</source>
        <translation>Categoría no válida. Quizá no escribió bien la categoría. Corrija la ortografía o haga clic en una de las categorías disponibles en la lista desplegable de categorías.</translation>
    </message>
    <message>
        <source>Can&apos;t reserve a title while adding or editing one. First save or cancel your changes, then you can reserve the title.</source>
        <translation>No se puede reservar un título mientras se añade o edita uno. Primero guarde o cancele los cambios; después podrá reservar el título.</translation>
    </message>
    <message>
        <source>No Title Selected</source>
        <translation>No hay ningún título seleccionado</translation>
    </message>
    <message>
        <source> Category</source>
        <translation> Categoría</translation>
    </message>
    <message>
        <source> Title/Desc</source>
        <translation> Título/Descr.</translation>
    </message>
    <message>
        <source> Cost</source>
        <translation> Coste</translation>
    </message>
    <message>
        <source> Date Due</source>
        <translation> Devolución</translation>
    </message>
    <message>
        <source> Date Out</source>
        <translation> Préstamo</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Prestados</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Go to the first title beginning with %1</source>
        <translation>Ir al primer título que empieza por %1</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source> Barcode</source>
        <translation> Código de barras</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Prestar</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reservar</translation>
    </message>
    <message>
        <source>To Check Out:  Select Person, Then Click Check-Out Button</source>
        <translation>Para prestar: seleccione la persona y haga clic en el botón Prestar</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Check-In</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Renovar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Change category to %1?</source>
        <translation>¿Cambiar la categoría a %1?</translation>
    </message>
    <message>
        <source>Enter title &lt;or portion&gt; to search for in current category :</source>
        <translation>Escriba el título &lt;o una parte&gt; que buscar en la categoría actual:</translation>
    </message>
    <message>
        <source>Please do not include the apostrophe or quote marks in your search string.</source>
        <translation>No incluya apóstrofos ni comillas en el texto que busca.</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>You are adding or editing a title. Save or cancel it before you go to another title.</source>
        <translation>Está añadiendo o editando un título. Guárdelo o cancélelo antes de pasar a otro título.</translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation>Este título ya no está registrado; puede que se haya eliminado entretanto.</translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation>No hay ninguna persona seleccionada</translation>
    </message>
    <message>
        <source>Can&apos;t perform this function while updating a title. First save or cancel your your changes, then you can check the title out.</source>
        <translation>No se puede hacer esto mientras se edita un título. Primero guarde o cancele los cambios; después podrá prestar el título.</translation>
    </message>
    <message>
        <source>Title is Now Checked Out</source>
        <translation>El título está prestado</translation>
    </message>
    <message>
        <source>No record selected.</source>
        <translation>No hay ningún registro seleccionado.</translation>
    </message>
    <message>
        <source>Can&apos;t perform this operation while in the update mode in the titles table. First save or cancel your changes to the title, then you can perform this function.</source>
        <translation>No se puede hacer esta operación en modo de edición de la tabla de títulos. Primero guarde o cancele los cambios del título; después podrá hacerla.</translation>
    </message>
    <message>
        <source>Check in Title: %1 Are you sure ?</source>
        <translation>Devolución del título: %1 ¿Está seguro?</translation>
    </message>
    <message>
        <source>Can&apos;t renew a title while adding or editing one. First save or cancel your changes, then you can renew the title.</source>
        <translation>No se puede renovar un título mientras se añade o edita uno. Primero guarde o cancele los cambios; después podrá renovar el título.</translation>
    </message>
    <message>
        <source>The title is now due back on %1.</source>
        <translation>El título debe devolverse ahora el %1.</translation>
    </message>
    <message>
        <source>Lendwise titles.pdf</source>
        <translation>Lendwise títulos.pdf</translation>
    </message>
</context>
<context>
    <name>lw::HistoryModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Suceso</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>lw::HoldList</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Hecha el</translation>
    </message>
    <message>
        <source>Place in queue</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation>Lista hasta</translation>
    </message>
</context>
<context>
    <name>lw::ImportPreviewList</name>
    <message>
        <source>(not imported)</source>
        <translation>(no se importa)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
</context>
<context>
    <name>lw::JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lw::Messages</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>lw::NoticeList</name>
    <message>
        <source>Reminded</source>
        <translation>Enviado el</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>How it went</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>lw::OutListModel</name>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Prestado el</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
</context>
<context>
    <name>lw::PrintOptionPanel</name>
    <message>
        <source>Fields to Include if Not Empty </source>
        <translation>Campos que incluir si no están vacíos </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Include field %1, which has no label</source>
        <translation>Incluir el campo %1, que no tiene etiqueta</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>Incluir %1</translation>
    </message>
    <message>
        <source>Print with these fields</source>
        <translation>Imprimir con estos campos</translation>
    </message>
    <message>
        <source>Preview with these fields</source>
        <translation>Vista previa con estos campos</translation>
    </message>
    <message>
        <source>Close the print options</source>
        <translation>Cerrar las opciones de impresión</translation>
    </message>
</context>
<context>
    <name>lw::PrintProgress</name>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
</context>
<context>
    <name>lw::Reports</name>
    <message>
        <source>The code &quot;%1&quot; cannot be printed as a Code 128 barcode (%2).</source>
        <translation>El código «%1» no se puede imprimir como código de barras Code 128 (%2).</translation>
    </message>
    <message>
        <source>List of Reservations for Lendwise</source>
        <translation>Lista de reservas de Lendwise</translation>
    </message>
    <message>
        <source>Page #: </source>
        <translation>Página n.º: </translation>
    </message>
    <message>
        <source>Reservations as of : %1</source>
        <translation>Reservas a fecha de: %1</translation>
    </message>
    <message>
        <source>Ready to collect:</source>
        <translation>Listo para recoger:</translation>
    </message>
    <message>
        <source>It is set aside for you until %1. Please collect it at the desk.</source>
        <translation>Está apartado para usted hasta el %1. Recójalo en el mostrador.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Hecha el</translation>
    </message>
    <message>
        <source>In queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation>Lista hasta</translation>
    </message>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4, 3 × 8 etiquetas de 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 3 × 7 labels of 70 × 42.3 mm</source>
        <translation>A4, 3 × 7 etiquetas de 70 × 42,3 mm</translation>
    </message>
    <message>
        <source>US Letter, 3 × 10 labels of 2.625 × 1 in</source>
        <translation>US Letter, 3 × 10 etiquetas de 2,625 × 1 pulg.</translation>
    </message>
    <message>
        <source>Roll of 62 × 29 mm labels</source>
        <translation>Rollo de etiquetas de 62 × 29 mm</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) overdue. Please bring it/them back:</source>
        <translation>
            <numerusform>El siguiente título está vencido. Devuélvalo, por favor:</numerusform>
            <numerusform>Los siguientes títulos están vencidos. Devuélvalos, por favor:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) out to you. Please bring it/them back by its/their date(s):</source>
        <translation>
            <numerusform>El siguiente título está prestado a su nombre. Devuélvalo, por favor, antes de su fecha:</numerusform>
            <numerusform>Los siguientes títulos están prestados a su nombre. Devuélvalos, por favor, antes de sus fechas:</numerusform>
        </translation>
    </message>
    <message>
        <source>  due back %1</source>
        <translation>  vence el %1</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Gracias.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source> Do you want to save the report as a PDF file instead?</source>
        <translation> ¿Quiere guardar el informe como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>The report was not printed; it was saved as the PDF file %1.</source>
        <translation>El informe no se imprimió; se guardó como el archivo PDF %1.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so nothing was printed.</source>
        <translation>Este ordenador no tiene configurada ninguna impresora predeterminada, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer could not start the job, so nothing was printed.</source>
        <translation>La impresora no pudo iniciar el trabajo, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written, so nothing was saved.</source>
        <translation>No se pudo escribir el archivo PDF «%1», así que no se guardó nada.</translation>
    </message>
    <message>
        <source>The printer stopped in the middle of the job, so the printout is not complete.</source>
        <translation>La impresora se detuvo en mitad del trabajo, así que la impresión no está completa.</translation>
    </message>
    <message>
        <source>List of Titles for Lendwise - 32 Bit</source>
        <translation>Lista de títulos de Lendwise - 32 bits</translation>
    </message>
    <message>
        <source>Selected Category : %1</source>
        <translation>Categoría seleccionada: %1</translation>
    </message>
    <message>
        <source>List of People for Lendwise</source>
        <translation>Lista de personas de Lendwise</translation>
    </message>
    <message>
        <source>List of Overdue Titles for Lendwise</source>
        <translation>Lista de títulos vencidos de Lendwise</translation>
    </message>
    <message>
        <source>Overdue as of : %1</source>
        <translation>Vencidos a fecha de: %1</translation>
    </message>
    <message>
        <source>Titles Due Within 7 Days for Lendwise</source>
        <translation>Títulos que vencen en 7 días de Lendwise</translation>
    </message>
    <message>
        <source>Due from : %1</source>
        <translation>Vencen desde: %1</translation>
    </message>
    <message>
        <source>List of Titles Out for Lendwise</source>
        <translation>Lista de títulos prestados de Lendwise</translation>
    </message>
    <message>
        <source>Out as of : %1</source>
        <translation>Prestados a fecha de: %1</translation>
    </message>
    <message>
        <source>List of Valid Categories in Lendwise  </source>
        <translation>Lista de categorías válidas de Lendwise  </translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Página: </translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Out to %1 Due: %2</source>
        <translation>Prestado a %1 Vence: %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>lw::Startup</name>
    <message>
        <source>There is no Lendwise library yet. Create an empty library in %1?</source>
        <translation>Todavía no hay ninguna biblioteca de Lendwise. ¿Crear una biblioteca vacía en %1?</translation>
    </message>
    <message>
        <source>Opening the library</source>
        <translation>Abriendo la biblioteca</translation>
    </message>
</context>
<context>
    <name>lw::WindowAccess</name>
    <message>
        <source>Field %1 with no label</source>
        <translation>Campo %1 sin etiqueta</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>Write every title to FILE (comma-separated, UTF-8) and exit.</source>
        <translation>Escribe todos los títulos en ARCHIVO (separado por comas, UTF-8) y sale.</translation>
    </message>
    <message>
        <source>Write every person to FILE (comma-separated, UTF-8) and exit.</source>
        <translation>Escribe todas las personas en ARCHIVO (separado por comas, UTF-8) y sale.</translation>
    </message>
    <message>
        <source>Add the titles in FILE, all or none, and exit.</source>
        <translation>Añade los títulos de ARCHIVO, todos o ninguno, y sale.</translation>
    </message>
    <message>
        <source>Add the people in FILE, all or none, and exit.</source>
        <translation>Añade las personas de ARCHIVO, todas o ninguna, y sale.</translation>
    </message>
    <message>
        <source>Write a checked copy of the library to FILE and exit.</source>
        <translation>Escribe una copia comprobada de la biblioteca en ARCHIVO y sale.</translation>
    </message>
    <message>
        <source>Check the whole library and its links, print one line and exit.</source>
        <translation>Comprueba toda la biblioteca y sus vínculos, escribe una línea y sale.</translation>
    </message>
    <message>
        <source>E-mail the reminders that are due (due soon, overdue, ready to collect), one line per borrower, and exit.</source>
        <translation>Envía por correo electrónico los recordatorios pendientes (próximo vencimiento, retraso, listo para recoger), una línea por lector, y sale.</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%Ln título</numerusform>
            <numerusform>%Ln títulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%Ln persona</numerusform>
            <numerusform>%Ln personas</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported %1 from %2 to %3.</source>
        <translation>Se exportó de %2 a %3: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused (--%2 makes the categories that are not on file: %3).</source>
        <translation>
            <numerusform>No se importó nada de %1: se rechazó %Ln fila (--%2 crea las categorías que no están registradas: %3).</numerusform>
            <numerusform>No se importó nada de %1: se rechazaron %Ln filas (--%2 crea las categorías que no están registradas: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused.</source>
        <translation>
            <numerusform>No se importó nada de %1: se rechazó %Ln fila.</numerusform>
            <numerusform>No se importó nada de %1: se rechazaron %Ln filas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%Ln fila</numerusform>
            <numerusform>%Ln filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, leaving out %4 already on file, with the new category(ies) %5.</source>
        <translation>
            <numerusform>Se importó de %2 a %3: %1, omitiendo lo ya registrado (%4), con la nueva categoría %5.</numerusform>
            <numerusform>Se importó de %2 a %3: %1, omitiendo lo ya registrado (%4), con las nuevas categorías %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3, leaving out %4 already on file.</source>
        <translation>Se importó de %2 a %3: %1, omitiendo lo ya registrado (%4).</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, with the new category(ies) %4.</source>
        <translation>
            <numerusform>Se importó de %2 a %3: %1, con la nueva categoría %4.</numerusform>
            <numerusform>Se importó de %2 a %3: %1, con las nuevas categorías %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3.</source>
        <translation>Se importó de %2 a %3: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The library %1 has %n problem(s), the first: %2.</source>
        <translation>
            <numerusform>La biblioteca %1 tiene %Ln problema; el primero: %2.</numerusform>
            <numerusform>La biblioteca %1 tiene %Ln problemas; el primero: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(ies)</source>
        <translation>
            <numerusform>%Ln categoría</numerusform>
            <numerusform>%Ln categorías</numerusform>
        </translation>
    </message>
    <message>
        <source>The library %1 is sound: %2, %3, %4.</source>
        <translation>La biblioteca %1 está en buen estado: %2, %3, %4.</translation>
    </message>
    <message>
        <source>The mail server wants a password for %1: set LENDWISE_SMTP_PASSWORD or name a file with --%2.</source>
        <translation>El servidor de correo pide una contraseña para %1: defina LENDWISE_SMTP_PASSWORD o indique un archivo con --%2.</translation>
    </message>
    <message>
        <source>No reminders are due.</source>
        <translation>No hay recordatorios pendientes.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>With --import-titles: create the categories the file names that are not on file.</source>
        <translation>Con --import-titles: crea las categorías que nombra el archivo y no están registradas.</translation>
    </message>
    <message>
        <source>With an import: leave out the rows the library already holds instead of refusing the file.</source>
        <translation>Con una importación: omite las filas que la biblioteca ya tiene en lugar de rechazar el archivo.</translation>
    </message>
    <message>
        <source>With --send-reminders: send nothing, say what would go.</source>
        <translation>Con --send-reminders: no envía nada, dice lo que se enviaría.</translation>
    </message>
    <message>
        <source>With --send-reminders: read the mail server&apos;s password from FILE, which only its owner may read.</source>
        <translation>Con --send-reminders: lee la contraseña del servidor de correo de ARCHIVO, que solo puede leer su propietario.</translation>
    </message>
    <message>
        <source>lendwise: give one of the commands at a time, not --%1 with another.</source>
        <translation>lendwise: indique una sola orden cada vez, no --%1 con otra.</translation>
    </message>
    <message>
        <source>lendwise: --%1 and --%2 go with --send-reminders only.</source>
        <translation>lendwise: --%1 y --%2 solo van con --send-reminders.</translation>
    </message>
    <message>
        <source>lendwise: the command needs a file name.</source>
        <translation>lendwise: la orden necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>Wrote a checked backup of %1 to %2.</source>
        <translation>Se escribió una copia de seguridad comprobada de %1 en %2.</translation>
    </message>
</context>
<context>
    <name>lw::categories</name>
    <message>
        <source>Warning!  This is a special category description which lets you review all titles without regard to category. You edit this category. You can delete it, if you like, but you will lose the the afore-mentioned feature.</source>
        <translation>¡Atención!  Esta es una descripción de categoría especial que le permite consultar todos los títulos sin tener en cuenta la categoría. No puede editar esta categoría. Puede eliminarla si quiere, pero perderá la función mencionada.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>No se puede guardar una descripción vacía. Si no quiere añadir este registro ahora, haga clic en el botón CANCELAR para cancelar la adición.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you want to delete this entry, first click on CANCEL to cancel the edit you are now performing, relocate the record you want to delete, then click on DELETE.</source>
        <translation>No se puede guardar una descripción vacía. Si quiere eliminar esta entrada, primero haga clic en CANCELAR para cancelar la edición que está haciendo, vuelva a buscar el registro que quiere eliminar y haga clic en ELIMINAR.</translation>
    </message>
    <message>
        <source>Note. This is a special category which gives you the ability to view titles without regard to category. If you delete this category, you&apos;ll lose this feature (until you add the category back). Normally you would not want to do this, but it is your choice. Do you really want to delete this category ?</source>
        <translation>Nota: esta es una categoría especial que le permite ver los títulos sin tener en cuenta la categoría. Si la elimina, perderá esta función (hasta que vuelva a añadir la categoría). Normalmente no querrá hacerlo, pero usted decide. ¿De verdad quiere eliminar esta categoría?</translation>
    </message>
    <message>
        <source>Warning!  If you delete this category, you will automatically delete all titles under this category. Are you sure you want to delete this category and all related titles?</source>
        <translation>¡Atención!  Si elimina esta categoría, eliminará automáticamente todos los títulos de esta categoría. ¿Seguro que quiere eliminar esta categoría y todos sus títulos?</translation>
    </message>
</context>
<context>
    <name>lw::csv</name>
    <message>
        <source>The file is not UTF-8 text. Save it from the spreadsheet program as &quot;CSV UTF-8&quot; and try again.</source>
        <translation>El archivo no es texto UTF-8. Guárdelo desde la hoja de cálculo como «CSV UTF-8» y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB, more than Lendwise reads at once; split it into smaller files.</source>
        <translation>El archivo tiene más de %1 MB, más de lo que Lendwise lee de una vez; divídalo en archivos más pequeños.</translation>
    </message>
    <message>
        <source>The quote opened on line %1 is never closed.</source>
        <translation>Las comillas abiertas en la línea %1 no se cierran nunca.</translation>
    </message>
    <message>
        <source>The record on line %1 holds more than %2 characters, far more than any row of a library.</source>
        <translation>El registro de la línea %1 tiene más de %2 caracteres, muchos más que cualquier fila de una biblioteca.</translation>
    </message>
    <message>
        <source>Line %1 has a quote inside a field that is not quoted, or text after a closing quote.</source>
        <translation>La línea %1 tiene comillas dentro de un campo que no está entre comillas, o texto tras unas comillas de cierre.</translation>
    </message>
</context>
<context>
    <name>lw::desk</name>
    <message>
        <source>%1: %2 out, %3 overdue</source>
        <translation>%1 (prestados: %L2, vencidos: %L3)</translation>
    </message>
    <message>
        <source>Warning: %1 has overdue titles.</source>
        <translation>Atención: %1 tiene títulos vencidos.</translation>
    </message>
    <message>
        <source>Warning: %1 has reached the limit of %2 titles out.</source>
        <translation>Atención: %1 ha llegado al límite de %2 títulos prestados.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is neither a title nor a person on file.</source>
        <translation>El código «%1» no es ni un título ni una persona registrados.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is both the barcode of the title &quot;%2&quot; and the card code of %3; change one of them.</source>
        <translation>El código «%1» es a la vez el código de barras del título «%2» y el código de carné de %3; cambie uno de ellos.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the barcode of both &quot;%2&quot; and &quot;%3&quot;; change one of them.</source>
        <translation>El código «%1» es el código de barras de «%2» y también de «%3»; cambie uno de ellos.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the card code of both %2 and %3; change one of them.</source>
        <translation>El código «%1» es el código de carné de %2 y también de %3; cambie uno de ellos.</translation>
    </message>
    <message>
        <source>%1 is the borrower.</source>
        <translation>%1 es el lector.</translation>
    </message>
    <message>
        <source>Scan the borrower&apos;s card first: no borrower is chosen for &quot;%1&quot;.</source>
        <translation>Pase primero el carné del lector: no hay ningún lector elegido para «%1».</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is no longer on file.</source>
        <translation>El título «%1» ya no está registrado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already out to %2, due %3.</source>
        <translation>«%1» ya está prestado a %2; vence el %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out to %2, due %3; choose Return to take it back.</source>
        <translation>«%1» está prestado a %2, vence el %3; elija Devolver para recibirlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not lent; the titles window lends it past them after asking.</source>
        <translation>«%1» no se prestó; la ventana de títulos lo presta por delante de ellos tras preguntar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is lent to %2, due %3.</source>
        <translation>«%1» se presta a %2; vence el %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in already; there is nothing to take back.</source>
        <translation>«%1» ya está disponible; no hay nada que recibir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back from %2.</source>
        <translation>«%1» ha sido devuelto por %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in; only a title that is out can be renewed.</source>
        <translation>«%1» está disponible; solo se puede renovar un título prestado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is renewed for %2, now due %3.</source>
        <translation>«%1» se renueva para %2; ahora vence el %3.</translation>
    </message>
    <message>
        <source>There is nothing to undo at this desk yet.</source>
        <translation>Todavía no hay nada que deshacer en este mostrador.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed at another desk or in another window since, so it was left as it is now.</source>
        <translation>«%1» se cambió después en otro mostrador o en otra ventana, así que se dejó como está ahora.</translation>
    </message>
    <message>
        <source>Undone: &quot;%1&quot; is as it was before.</source>
        <translation>Deshecho: «%1» está como estaba antes.</translation>
    </message>
</context>
<context>
    <name>lw::holds</name>
    <message>
        <source>%1 is now first in the queue for this title.</source>
        <translation>%1 es ahora el primero de la cola de este título.</translation>
    </message>
    <message>
        <source>%1 is now number %2 in the queue for this title.</source>
        <translation>%1 es ahora el número %2 de la cola de este título.</translation>
    </message>
    <message>
        <source>This title was in with nobody waiting for it, so it was checked out to %1 instead, due back on %2.</source>
        <translation>Este título estaba disponible y nadie lo esperaba, así que se prestó directamente a %1; debe devolverse el %2.</translation>
    </message>
    <message>
        <source>%1 is already number %2 in the queue for this title; nothing was changed.</source>
        <translation>%1 ya es el número %2 de la cola de este título; no se cambió nada.</translation>
    </message>
    <message>
        <source>%1 has this title out already; nothing was changed.</source>
        <translation>%1 ya tiene este título prestado; no se cambió nada.</translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation>Este título ya no está registrado; puede que se haya eliminado entretanto.</translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation>No se encuentra a esa persona. Puede que se haya eliminado.</translation>
    </message>
    <message>
        <source>This title was changed at another desk since it was shown, so nothing was written. Please try again.</source>
        <translation>Este título se cambió en otro mostrador después de mostrarse, así que no se escribió nada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This reservation had already ended at another desk; nothing was changed.</source>
        <translation>Esta reserva ya se había cerrado en otro mostrador; no se cambió nada.</translation>
    </message>
    <message>
        <source>The reservation was cancelled.</source>
        <translation>Se anuló la reserva.</translation>
    </message>
    <message>
        <source>This title is set aside for %1 until %2.</source>
        <translation>Este título está apartado para %1 hasta el %2.</translation>
    </message>
    <message>
        <source>%1 has reserved this title since %2 and is first in the queue.</source>
        <translation>%1 tiene reservado este título desde el %2 y es el primero de la cola.</translation>
    </message>
    <message>
        <source>Lend it to someone else all the same?</source>
        <translation>¿Prestarlo a otra persona de todos modos?</translation>
    </message>
    <message>
        <source>Reserved for %1: put it aside.</source>
        <translation>Reservado para %1: apártelo.</translation>
    </message>
    <message numerus="yes">
        <source>This person has %n open reservation(s), which deleting them cancels.</source>
        <translation>
            <numerusform>Esta persona tiene %Ln reserva abierta, que se anula al eliminarla.</numerusform>
            <numerusform>Esta persona tiene %Ln reservas abiertas, que se anulan al eliminarla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this person now?</source>
        <translation>¿Seguro que quiere eliminar a esta persona ahora?</translation>
    </message>
</context>
<context>
    <name>lw::labels</name>
    <message>
        <source>The From box needs the first number of the range, a whole number from 1 to %1.</source>
        <translation>El cuadro Desde necesita el primer número del intervalo, un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>The To box must hold a whole number from 1 to %1, or nothing for every number from the first.</source>
        <translation>El cuadro Hasta debe contener un número entero de 1 a %1, o nada para todos los números desde el primero.</translation>
    </message>
    <message>
        <source>The To number (%1) is below the From number (%2).</source>
        <translation>El número Hasta (%1) es menor que el número Desde (%2).</translation>
    </message>
    <message>
        <source>The day the titles were added since must be a date, such as %1.</source>
        <translation>El día desde el que se añadieron los títulos debe ser una fecha, como %1.</translation>
    </message>
</context>
<context>
    <name>lw::loans</name>
    <message>
        <source>Lent</source>
        <translation>Prestado</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Renovado</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devuelto</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Apartado</translation>
    </message>
    <message>
        <source>Reservation collected</source>
        <translation>Reserva recogida</translation>
    </message>
    <message>
        <source>Reservation cancelled</source>
        <translation>Reserva anulada</translation>
    </message>
    <message>
        <source>Reservation expired</source>
        <translation>Reserva caducada</translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation>No se encuentra a esa persona. Puede que se haya eliminado.</translation>
    </message>
    <message>
        <source>This title was changed at another desk or in another window since it was shown, so nothing was written. It now shows as it is on file.</source>
        <translation>Este título se cambió en otro mostrador o en otra ventana después de mostrarse, así que no se escribió nada. Ahora se muestra como está registrado.</translation>
    </message>
    <message>
        <source>Only a title that is out can be renewed; this one is in.</source>
        <translation>Solo se puede renovar un título prestado; este está disponible.</translation>
    </message>
    <message>
        <source>%1 has reached the limit of titles a person may have out (%2); take one back before lending another.</source>
        <translation>%1 ha llegado al límite de títulos que una persona puede tener prestados (%2); recoja uno antes de prestar otro.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1: out %2, due %3 (its loan said out %4, due %5)</source>
        <translation>%1: prestado el %2, vence el %3 (su préstamo decía prestado el %4, vence el %5)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>These titles that are out had other dates in their loan than on the title; the loan now has the title&apos;s dates, which the overdue list and the history both show:

</source>
        <translation>Estos títulos prestados tenían en su préstamo otras fechas que en el título; el préstamo tiene ahora las fechas del título, que muestran tanto la lista de vencidos como el historial:

</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot;</source>
        <translation>%1: %2 «%3»</translation>
    </message>
    <message>
        <source>date out</source>
        <translation>fecha de préstamo</translation>
    </message>
    <message>
        <source>date due</source>
        <translation>fecha de devolución</translation>
    </message>
    <message>
        <source>These dates could not be read for certain when the database was brought up to date, so they were left as they were. Please correct them in the titles window:

</source>
        <translation>Estas fechas no se pudieron leer con seguridad al actualizar la base de datos, así que se dejaron como estaban. Corríjalas en la ventana de títulos:

</translation>
    </message>
</context>
<context>
    <name>lw::mail</name>
    <message>
        <source>The mail server %1 could not be reached (%2).</source>
        <translation>No se pudo conectar con el servidor de correo %1 (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2 (%3).</source>
        <translation>El servidor de correo %1 rechazó el inicio de sesión de %2 (%3).</translation>
    </message>
    <message>
        <source>The mail server %1 did not show a certificate that is valid for that name and signed by a trusted authority, so nothing was sent to it.</source>
        <translation>El servidor de correo %1 no presentó un certificado válido para ese nombre y firmado por una autoridad de confianza, así que no se le envió nada.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer STARTTLS, so nothing was sent to it.</source>
        <translation>El servidor de correo %1 no ofrece STARTTLS, así que no se le envió nada.</translation>
    </message>
    <message>
        <source>The mail server %1 took the message but did not answer within %2 seconds; it may have arrived.</source>
        <translation>El servidor de correo %1 aceptó el mensaje pero no respondió en %2 segundos; puede que haya llegado.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>El servidor de correo %1 no respondió en %2 segundos.</translation>
    </message>
    <message>
        <source>The mail server %1 refused it for now (%2); it can be sent again later.</source>
        <translation>El servidor de correo %1 lo rechazó por ahora (%2); se puede volver a enviar más tarde.</translation>
    </message>
    <message>
        <source>The mail server %1 refused it (%2).</source>
        <translation>El servidor de correo %1 lo rechazó (%2).</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 ended after the message was handed over (%2); it may have arrived.</source>
        <translation>La conexión con el servidor de correo %1 terminó después de entregar el mensaje (%2); puede que haya llegado.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 failed (%2).</source>
        <translation>Falló la conexión con el servidor de correo %1 (%2).</translation>
    </message>
    <message>
        <source>The mail could not be prepared (libcurl could not start).</source>
        <translation>No se pudo preparar el correo (libcurl no pudo arrancar).</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no mail server.</source>
        <translation>No se envió ningún recordatorio: Configuración no indica ningún servidor de correo.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no sender address for the mails.</source>
        <translation>No se envió ningún recordatorio: Configuración no indica ninguna dirección de remitente para los correos.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup&apos;s sender &quot;%1&quot; is not an e-mail address.</source>
        <translation>No se envió ningún recordatorio: el remitente «%1» de Configuración no es una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup does not say which people field holds the e-mail address.</source>
        <translation>No se envió ningún recordatorio: Configuración no indica qué campo de persona contiene la dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>The password file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo de contraseña %1.</translation>
    </message>
    <message>
        <source>The password file %1 is not a plain file.</source>
        <translation>El archivo de contraseña %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The password file %1 belongs to another user; it must be the user&apos;s own.</source>
        <translation>El archivo de contraseña %1 pertenece a otro usuario; debe ser del propio usuario.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by others (mode %2); only its owner may, as after chmod 600.</source>
        <translation>Otros pueden leer o cambiar el archivo de contraseña %1 (modo %2); solo debe poder su propietario, como tras chmod 600.</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>El archivo de contraseña %1 no contiene ninguna contraseña.</translation>
    </message>
</context>
<context>
    <name>lw::notices</name>
    <message>
        <source>due soon</source>
        <translation>vence pronto</translation>
    </message>
    <message>
        <source>overdue</source>
        <translation>vencido</translation>
    </message>
    <message>
        <source>ready to collect</source>
        <translation>listo para recoger</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <source>not sent: %1</source>
        <translation>no enviado: %1</translation>
    </message>
    <message>
        <source>not known whether it arrived: the run was cut off while it was under way</source>
        <translation>no se sabe si llegó: el envío se interrumpió mientras estaba en curso</translation>
    </message>
    <message>
        <source>not known whether it arrived: %1</source>
        <translation>no se sabe si llegó: %1</translation>
    </message>
</context>
<context>
    <name>lw::people</name>
    <message>
        <source>You can&apos;t save a blank ID code. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>No se puede guardar un código de identificación vacío. Si no quiere añadir este registro ahora, haga clic en el botón CANCELAR para cancelar la adición.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank last name. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>No se puede guardar un apellido vacío. Si no quiere añadir este registro ahora, haga clic en el botón CANCELAR para cancelar la adición.</translation>
    </message>
    <message numerus="yes">
        <source>Warning! This person has %n title(s) checked out. You cannot delete the person until you check in the titles checked out under this name.</source>
        <translation>
            <numerusform>¡Atención! Esta persona tiene %Ln título prestado. No puede eliminar a la persona hasta que registre la devolución del título prestado a su nombre.</numerusform>
            <numerusform>¡Atención! Esta persona tiene %Ln títulos prestados. No puede eliminar a la persona hasta que registre la devolución de los títulos prestados a su nombre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::permissions</name>
    <message>
        <source>This desk&apos;s login has the role %1, which may look up, find and print titles but not lend, take back, renew or reserve them or send reminders; nothing was written.</source>
        <translation>El usuario de este puesto tiene el rol %1, que puede consultar, buscar e imprimir títulos, pero no prestarlos, recibirlos, renovarlos ni reservarlos, ni enviar recordatorios; no se escribió nada.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role %1, which may not add, change or delete titles, people or categories, change the setup, import or restore; nothing was written.</source>
        <translation>El usuario de este puesto tiene el rol %1, que no puede añadir, cambiar ni eliminar títulos, personas ni categorías, ni cambiar la configuración, importar o restaurar; no se escribió nada.</translation>
    </message>
</context>
<context>
    <name>lw::reminders</name>
    <message>
        <source>due-soon reminder</source>
        <translation>recordatorio de próximo vencimiento</translation>
    </message>
    <message>
        <source>overdue reminder</source>
        <translation>recordatorio de retraso</translation>
    </message>
    <message>
        <source>ready-to-collect notice</source>
        <translation>aviso de recogida</translation>
    </message>
    <message>
        <source>%1: due back today</source>
        <translation>%1: vence hoy</translation>
    </message>
    <message>
        <source>%1: due back tomorrow</source>
        <translation>%1: vence mañana</translation>
    </message>
    <message numerus="yes">
        <source>%1: due in %n day(s)</source>
        <translation>
            <numerusform>%1: vence dentro de %Ln día</numerusform>
            <numerusform>%1: vence dentro de %Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a reminder that what you borrowed is due back soon:</source>
        <translation>Le recordamos que lo que se llevó en préstamo debe devolverse pronto:</translation>
    </message>
    <message>
        <source>%1: overdue, please bring it back</source>
        <translation>%1: vencido, devuélvalo, por favor</translation>
    </message>
    <message>
        <source>What you borrowed is past its due date; please bring it back:</source>
        <translation>Lo que se llevó en préstamo ha pasado su fecha de devolución; devuélvalo, por favor:</translation>
    </message>
    <message>
        <source>%1: ready to collect</source>
        <translation>%1: listo para recoger</translation>
    </message>
    <message>
        <source>What you reserved is back and is kept for you:</source>
        <translation>Lo que reservó ha vuelto y lo tenemos apartado para usted:</translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation>Estimado/a %1:</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>vence el %1</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Gracias.</translation>
    </message>
    <message>
        <source>Not sent again: whether the earlier %1 reached %2 is not known; see the history of %2.</source>
        <translation>No se vuelve a enviar: no se sabe si el %1 anterior llegó a %2; vea el historial de %2.</translation>
    </message>
    <message>
        <source>%1 has no e-mail address on file.</source>
        <translation>%1 no tiene ninguna dirección de correo electrónico registrada.</translation>
    </message>
    <message>
        <source>The e-mail address of %1, &quot;%2&quot;, is not an address.</source>
        <translation>La dirección de correo electrónico de %1, «%2», no es una dirección.</translation>
    </message>
    <message>
        <source>The run was stopped before this one.</source>
        <translation>El envío se detuvo antes de llegar a este.</translation>
    </message>
    <message>
        <source>Another run sent it meanwhile.</source>
        <translation>Otro envío lo mandó entretanto.</translation>
    </message>
    <message>
        <source>Not tried: %1</source>
        <translation>No se intentó: %1</translation>
    </message>
    <message>
        <source>%1 to %2 &lt;%3&gt; (%4)</source>
        <translation>%1 a %2 &lt;%3&gt; (%4)</translation>
    </message>
    <message>
        <source>Sent the %1.</source>
        <translation>Se envió el %1.</translation>
    </message>
    <message>
        <source>Would send the %1.</source>
        <translation>Se enviaría el %1.</translation>
    </message>
    <message>
        <source>Did not send the %1: %2</source>
        <translation>No se envió el %1: %2</translation>
    </message>
</context>
<context>
    <name>lw::store</name>
    <message>
        <source>The backup %1 cannot be written: %2.</source>
        <translation>No se puede escribir la copia de seguridad %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of table %1 name a category that is not on file</source>
        <translation>
            <numerusform>%Ln fila de la tabla %1 nombra una categoría que no está registrada</numerusform>
            <numerusform>%Ln filas de la tabla %1 nombran una categoría que no está registrada</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup %1 did not pass its check (%2); it was not kept.</source>
        <translation>La copia de seguridad %1 no superó su comprobación (%2); no se conservó.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>No se pudo escribir la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>A backup cannot be written over the library %1 itself; choose another file.</source>
        <translation>No se puede escribir una copia de seguridad encima de la propia biblioteca %1; elija otro archivo.</translation>
    </message>
    <message>
        <source>The library %1 could not be kept as %2, so the backup was not restored.</source>
        <translation>No se pudo conservar la biblioteca %1 como %2, así que no se restauró la copia de seguridad.</translation>
    </message>
    <message>
        <source>The file %1 is the library itself, not a backup of it.</source>
        <translation>El archivo %1 es la propia biblioteca, no una copia de seguridad de ella.</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>No se encontró la copia de seguridad %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>No se puede leer la copia de seguridad %1.</translation>
    </message>
    <message>
        <source>The library was not changed.</source>
        <translation>No se cambió la biblioteca.</translation>
    </message>
    <message>
        <source>The backup %1 is damaged (%2). The library was not changed.</source>
        <translation>La copia de seguridad %1 está dañada (%2). No se cambió la biblioteca.</translation>
    </message>
    <message>
        <source>the database server (%1)</source>
        <translation>el servidor de base de datos (%1)</translation>
    </message>
    <message>
        <source>The program is missing its built-in %1.</source>
        <translation>Al programa le falta su recurso integrado %1.</translation>
    </message>
    <message>
        <source>The database file %1 was not found. Lendwise keeps its data in lndw32.mdb in the program&apos;s folder.</source>
        <translation>No se encontró el archivo de base de datos %1. Lendwise guarda sus datos en lndw32.mdb, en la carpeta del programa.</translation>
    </message>
    <message>
        <source>The database path %1 is a folder, not a database file.</source>
        <translation>La ruta de base de datos %1 es una carpeta, no un archivo de base de datos.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: permission denied.</source>
        <translation>No se puede leer el archivo de base de datos %1: permiso denegado.</translation>
    </message>
    <message>
        <source>The file %1 is empty; it is not a Lendwise database.</source>
        <translation>El archivo %1 está vacío; no es una base de datos de Lendwise.</translation>
    </message>
    <message>
        <source>The file %1 is not a database of the kind Lendwise uses.</source>
        <translation>El archivo %1 no es una base de datos del tipo que usa Lendwise.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged (%2).</source>
        <translation>El archivo de base de datos %1 está dañado (%2).</translation>
    </message>
    <message>
        <source>The database file %1 is held by another program. Close that program and start Lendwise again.</source>
        <translation>Otro programa tiene ocupado el archivo de base de datos %1. Cierre ese programa y vuelva a iniciar Lendwise.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de base de datos %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is a database, but not a Lendwise database: it has no table %2.</source>
        <translation>El archivo %1 es una base de datos, pero no de Lendwise: no tiene la tabla %2.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Lendwise needs to write to the file and its folder.</source>
        <translation>El archivo de base de datos %1 es de solo lectura. Lendwise necesita escribir en el archivo y en su carpeta.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only (its folder cannot be written). Lendwise needs to write to the file and its folder.</source>
        <translation>El archivo de base de datos %1 es de solo lectura (no se puede escribir en su carpeta). Lendwise necesita escribir en el archivo y en su carpeta.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: %2</source>
        <translation>No se puede escribir en el archivo de base de datos %1: %2</translation>
    </message>
    <message>
        <source>The database file %1 cannot be created: %2</source>
        <translation>No se puede crear el archivo de base de datos %1: %2</translation>
    </message>
    <message>
        <source>The database has no table named %1.</source>
        <translation>La base de datos no tiene ninguna tabla llamada %1.</translation>
    </message>
    <message>
        <source>The table %1 in the database has no key column, so its rows cannot be shown or changed here; the file may have been changed by another program.</source>
        <translation>La tabla %1 de la base de datos no tiene columna clave, así que sus filas no se pueden mostrar ni cambiar aquí; puede que otro programa haya cambiado el archivo.</translation>
    </message>
    <message>
        <source>There is no current record to edit.</source>
        <translation>No hay ningún registro actual que editar.</translation>
    </message>
    <message>
        <source>There is no addition or edit to save.</source>
        <translation>No hay ninguna adición ni edición que guardar.</translation>
    </message>
    <message>
        <source>%1 cannot be stored: the table %2 in the database has no column %3. Nothing was saved.</source>
        <translation>%1 no se puede guardar: la tabla %2 de la base de datos no tiene la columna %3. No se guardó nada.</translation>
    </message>
    <message>
        <source>There is no current record to delete.</source>
        <translation>No hay ningún registro actual que eliminar.</translation>
    </message>
    <message>
        <source>Category description</source>
        <translation>Descripción de la categoría</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>The first user-defined title field</source>
        <translation>El primer campo de título definido por el usuario</translation>
    </message>
    <message>
        <source>The second user-defined title field</source>
        <translation>El segundo campo de título definido por el usuario</translation>
    </message>
    <message>
        <source>The third user-defined title field</source>
        <translation>El tercer campo de título definido por el usuario</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>The first user-defined person field</source>
        <translation>El primer campo de persona definido por el usuario</translation>
    </message>
    <message>
        <source>The second user-defined person field</source>
        <translation>El segundo campo de persona definido por el usuario</translation>
    </message>
    <message>
        <source>The third user-defined person field</source>
        <translation>El tercer campo de persona definido por el usuario</translation>
    </message>
    <message>
        <source>The fourth user-defined person field</source>
        <translation>El cuarto campo de persona definido por el usuario</translation>
    </message>
    <message>
        <source>Card code</source>
        <translation>Código de carné</translation>
    </message>
    <message>
        <source>People field label 1</source>
        <translation>Etiqueta del campo de persona 1</translation>
    </message>
    <message>
        <source>People field label 2</source>
        <translation>Etiqueta del campo de persona 2</translation>
    </message>
    <message>
        <source>People field label 3</source>
        <translation>Etiqueta del campo de persona 3</translation>
    </message>
    <message>
        <source>People field label 4</source>
        <translation>Etiqueta del campo de persona 4</translation>
    </message>
    <message>
        <source>Titles field label 1</source>
        <translation>Etiqueta del campo de título 1</translation>
    </message>
    <message>
        <source>Titles field label 2</source>
        <translation>Etiqueta del campo de título 2</translation>
    </message>
    <message>
        <source>Titles field label 3</source>
        <translation>Etiqueta del campo de título 3</translation>
    </message>
    <message>
        <source>The number of days till due</source>
        <translation>El número de días hasta el vencimiento</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Línea de dirección 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Línea de dirección 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Línea de dirección 3</translation>
    </message>
    <message>
        <source>The number of titles a person may have out</source>
        <translation>El número de títulos que una persona puede tener prestados</translation>
    </message>
    <message>
        <source>The number of days a reserved title waits</source>
        <translation>El número de días que espera un título reservado</translation>
    </message>
    <message>
        <source>Another desk holds this title at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Otro mostrador tiene ocupado este título en este momento (se está prestando, devolviendo o editando allí), así que no se guardó nada; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Another desk holds this person at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Otro mostrador tiene ocupada a esta persona en este momento (se está prestando, devolviendo o editando allí), así que no se guardó nada; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Another desk holds this category at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Otro mostrador tiene ocupada esta categoría en este momento (se está prestando, devolviendo o editando allí), así que no se guardó nada; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Another desk holds this setup record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Otro mostrador tiene ocupado este registro de configuración en este momento (se está prestando, devolviendo o editando allí), así que no se guardó nada; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Another desk holds this record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Otro mostrador tiene ocupado este registro en este momento (se está prestando, devolviendo o editando allí), así que no se guardó nada; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>This record is no longer on file; it may have been deleted in another window. Nothing was saved.</source>
        <translation>Este registro ya no está registrado; puede que se haya eliminado en otra ventana. No se guardó nada.</translation>
    </message>
    <message>
        <source>This title was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Este título se cambió en otro mostrador o ventana después de mostrarse aquí, así que no se guardó nada. Ahora se muestra como está registrado.</translation>
    </message>
    <message>
        <source>This person was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Esta persona se cambió en otro mostrador o ventana después de mostrarse aquí, así que no se guardó nada. Ahora se muestra como está registrada.</translation>
    </message>
    <message>
        <source>This category was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Esta categoría se cambió en otro mostrador o ventana después de mostrarse aquí, así que no se guardó nada. Ahora se muestra como está registrada.</translation>
    </message>
    <message>
        <source>This setup record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Este registro de configuración se cambió en otro mostrador o ventana después de mostrarse aquí, así que no se guardó nada. Ahora se muestra como está registrado.</translation>
    </message>
    <message>
        <source>This record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Este registro se cambió en otro mostrador o ventana después de mostrarse aquí, así que no se guardó nada. Ahora se muestra como está registrado.</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 holds %5 characters, at most %6 fit</source>
        <translation>en la tabla %1, la fila con %2 %3: %4 tiene %5 caracteres y caben como máximo %6</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 is empty, which it may not be</source>
        <translation>en la tabla %1, la fila con %2 %3: %4 está vacío, y no puede estarlo</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: its %4 is not in the table %5</source>
        <translation>en la tabla %1, la fila con %2 %3: su %4 no está en la tabla %5</translation>
    </message>
    <message numerus="yes">
        <source>its look-up index(es) %1 no longer match(es) the rows</source>
        <translation>
            <numerusform>su índice de búsqueda %1 ya no coincide con las filas</numerusform>
            <numerusform>sus índices de búsqueda %1 ya no coinciden con las filas</numerusform>
        </translation>
    </message>
    <message>
        <source>parts of it can no longer be read as they were written</source>
        <translation>partes de él ya no se pueden leer tal como se escribieron</translation>
    </message>
    <message>
        <source>The database file %1 is damaged: %2. Nothing was written to it, and Lendwise writes nothing to a damaged file, so that no change is built on the damage: restore the file from a backup, then start Lendwise again.</source>
        <translation>El archivo de base de datos %1 está dañado: %2. No se escribió nada en él, y Lendwise no escribe nada en un archivo dañado, para que ningún cambio se asiente sobre el daño: restaure el archivo desde una copia de seguridad y vuelva a iniciar Lendwise.</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>y más</translation>
    </message>
    <message>
        <source>The database file %1 holds rows that break the store&apos;s rules: %2. They are shown as they are and can be put right by editing them; the rest of the library can be used as usual.</source>
        <translation>El archivo de base de datos %1 contiene filas que incumplen las reglas del almacén: %2. Se muestran tal como están y se pueden corregir editándolas; el resto de la biblioteca se puede usar como siempre.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%Ln categoría</numerusform>
            <numerusform>%Ln categorías</numerusform>
        </translation>
    </message>
    <message>
        <source>The category with %1 %2</source>
        <translation>La categoría con %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n titles</source>
        <translation>
            <numerusform>%Ln título</numerusform>
            <numerusform>%Ln títulos</numerusform>
        </translation>
    </message>
    <message>
        <source>The title with %1 %2</source>
        <translation>El título con %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%Ln persona</numerusform>
            <numerusform>%Ln personas</numerusform>
        </translation>
    </message>
    <message>
        <source>The person with %1 %2</source>
        <translation>La persona con %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n settings rows</source>
        <translation>
            <numerusform>%Ln fila de configuración</numerusform>
            <numerusform>%Ln filas de configuración</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings row with %1 %2</source>
        <translation>La fila de configuración con %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n loans</source>
        <translation>
            <numerusform>%Ln préstamo</numerusform>
            <numerusform>%Ln préstamos</numerusform>
        </translation>
    </message>
    <message>
        <source>The loan with %1 %2</source>
        <translation>El préstamo con %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewals</source>
        <translation>
            <numerusform>%Ln renovación</numerusform>
            <numerusform>%Ln renovaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>The renewal with %1 %2</source>
        <translation>La renovación con %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reservations</source>
        <translation>
            <numerusform>%Ln reserva</numerusform>
            <numerusform>%Ln reservas</numerusform>
        </translation>
    </message>
    <message>
        <source>The reservation with %1 %2</source>
        <translation>La reserva con %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <translation>
            <numerusform>%Ln recordatorio</numerusform>
            <numerusform>%Ln recordatorios</numerusform>
        </translation>
    </message>
    <message>
        <source>The reminder with %1 %2</source>
        <translation>El recordatorio con %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n repaired loans</source>
        <translation>
            <numerusform>%Ln préstamo reparado</numerusform>
            <numerusform>%Ln préstamos reparados</numerusform>
        </translation>
    </message>
    <message>
        <source>The repaired loan with %1 %2</source>
        <translation>El préstamo reparado con %1 %2</translation>
    </message>
    <message>
        <source>The row of %1 with %2 %3</source>
        <translation>La fila de %1 con %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rows of %1</source>
        <translation>
            <numerusform>%Ln fila de %1</numerusform>
            <numerusform>%Ln filas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s table %1 has a column %2 that the server&apos;s tables do not have, so it cannot be copied without losing it. Nothing was copied.</source>
        <translation>La tabla %1 del archivo tiene una columna %2 que las tablas del servidor no tienen, así que no se puede copiar sin perderla. No se copió nada.</translation>
    </message>
    <message>
        <source>A row of %1</source>
        <translation>Una fila de %1</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2 Nothing was copied.</source>
        <translation>No se pudo copiar %1: %2 No se copió nada.</translation>
    </message>
    <message>
        <source>Copied %1 and %2 to %3; every table on the server has as many rows as in the file.</source>
        <translation>Se copiaron %1 y %2 a %3; cada tabla del servidor tiene tantas filas como en el archivo.</translation>
    </message>
    <message>
        <source>The table %1 has %2 rows in the file but %3 on the server after copying. Nothing was copied.</source>
        <translation>La tabla %1 tiene %L2 filas en el archivo pero %L3 en el servidor tras la copia. No se copió nada.</translation>
    </message>
    <message>
        <source>The file %1 holds tables of version %2, but this Lendwise copies files of version %3 to a server. Nothing was copied.</source>
        <translation>El archivo %1 contiene tablas de la versión %2, pero este Lendwise copia a un servidor archivos de la versión %3. No se copió nada.</translation>
    </message>
    <message>
        <source>The server database (%1) already holds tables; Lendwise copies a library only into an empty database. Nothing was copied.</source>
        <translation>La base de datos del servidor (%1) ya contiene tablas; Lendwise solo copia una biblioteca en una base de datos vacía. No se copió nada.</translation>
    </message>
    <message>
        <source>The database file %1 needs an upgrade, but its copy %2 could not be written (%3); nothing was changed.</source>
        <translation>El archivo de base de datos %1 necesita una actualización, pero no se pudo escribir su copia %2 (%3); no se cambió nada.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4); it was left as it was.</source>
        <translation>No se pudo actualizar el archivo de base de datos %1 de la versión de datos %2 a la %3 (%4); se dejó como estaba.</translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4), and the engine could not yet undo what it had begun to write: the file %1-journal beside it holds what undoes it. Keep the two files together (never copy, send or delete one without the other), free some space on the disk and start Lendwise again, which finishes undoing it.</source>
        <translation>No se pudo actualizar el archivo de base de datos %1 de la versión de datos %2 a la %3 (%4), y el motor todavía no pudo deshacer lo que había empezado a escribir: el archivo %1-journal que está a su lado contiene lo que lo deshace. Mantenga juntos los dos archivos (nunca copie, envíe ni elimine uno sin el otro), libere algo de espacio en el disco y vuelva a iniciar Lendwise, que terminará de deshacerlo.</translation>
    </message>
    <message>
        <source>The database file %1 was written by a newer Lendwise (data version %2); this program reads data versions up to %3. Nothing was changed.</source>
        <translation>El archivo de base de datos %1 lo escribió un Lendwise más reciente (versión de datos %2); este programa lee versiones de datos hasta la %3. No se cambió nada.</translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost, so nothing was saved; Lendwise connects again on the next action.</source>
        <translation>Se perdió la conexión con el servidor de base de datos (%1), así que no se guardó nada; Lendwise vuelve a conectarse en la siguiente acción.</translation>
    </message>
    <message>
        <source>There was not enough memory to connect to the database server.</source>
        <translation>No había memoria suficiente para conectarse al servidor de base de datos.</translation>
    </message>
    <message>
        <source>The database server (%1) asks for a password and none was found; put it in the file .pgpass of this desk&apos;s user. Nothing was opened.</source>
        <translation>El servidor de base de datos (%1) pide una contraseña y no se encontró ninguna; póngala en el archivo .pgpass del usuario de este puesto. No se abrió nada.</translation>
    </message>
    <message>
        <source>The database server (%1) refused the connection: %2. Nothing was opened.</source>
        <translation>El servidor de base de datos (%1) rechazó la conexión: %2. No se abrió nada.</translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was opened.</source>
        <translation>No se puede conectar con el servidor de base de datos (%1); compruebe que el servidor está en marcha y que este puesto puede conectarse a él. No se abrió nada.</translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2</source>
        <translation>la base de datos %1 en la carpeta de sockets %2</translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2 port %3</source>
        <translation>la base de datos %1 en la carpeta de sockets %2, puerto %3</translation>
    </message>
    <message>
        <source>database %1 on host %2</source>
        <translation>la base de datos %1 en el equipo %2</translation>
    </message>
    <message>
        <source>database %1 on host %2 port %3</source>
        <translation>la base de datos %1 en el equipo %2, puerto %3</translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was saved.</source>
        <translation>No se puede conectar con el servidor de base de datos (%1); compruebe que el servidor está en marcha y que este puesto puede conectarse a él. No se guardó nada.</translation>
    </message>
    <message>
        <source>The database server (%1) took too long to answer, so nothing was saved. Try again in a moment.</source>
        <translation>El servidor de base de datos (%1) tardó demasiado en responder, así que no se guardó nada. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Another desk holds the records this needs at the moment, so nothing was saved; try again in a moment.</source>
        <translation>Otro mostrador tiene ocupados en este momento los registros que esto necesita, así que no se guardó nada; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Another desk was changing the same records at the same moment, so nothing was saved. Try again.</source>
        <translation>Otro mostrador estaba cambiando los mismos registros en el mismo momento, así que no se guardó nada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The database server (%1) has run out of room or resources, so nothing was saved: %2.</source>
        <translation>El servidor de base de datos (%1) se ha quedado sin espacio o sin recursos, así que no se guardó nada: %2.</translation>
    </message>
    <message>
        <source>The database server (%1) refused the statement: %2.</source>
        <translation>El servidor de base de datos (%1) rechazó la instrucción: %2.</translation>
    </message>
    <message>
        <source>A text holds a NUL character, which the database server (%1) cannot keep. Nothing was saved.</source>
        <translation>Un texto contiene un carácter NUL, que el servidor de base de datos (%1) no puede guardar. No se guardó nada.</translation>
    </message>
    <message>
        <source>An earlier step failed, so nothing was saved.</source>
        <translation>Falló un paso anterior, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost while saving, so whether the save reached it is not known; look at the record again before saving it.</source>
        <translation>Se perdió la conexión con el servidor de base de datos (%1) mientras se guardaba, así que no se sabe si lo guardado llegó; vuelva a mirar el registro antes de guardarlo.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost its key column %3, so its rows cannot be told apart. Restore the file from a backup.</source>
        <translation>La tabla %1 del archivo de base de datos %2 ha perdido su columna clave %3, así que sus filas no se pueden distinguir. Restaure el archivo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 no longer keeps each %3 unique. Restore the file from a backup.</source>
        <translation>La tabla %1 del archivo de base de datos %2 ya no mantiene único cada %3. Restaure el archivo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost the link of its %3 to the table %4 that carries a new description and a deletion on to the rows. Restore the file from a backup.</source>
        <translation>La tabla %1 del archivo de base de datos %2 ha perdido el vínculo de su %3 con la tabla %4, que lleva a las filas una nueva descripción y una eliminación. Restaure el archivo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has a column %3 that must always be filled in; this Lendwise does not know that column and could not add a row. Open the file with the program that added the column, or restore a backup.</source>
        <translation>La tabla %1 del archivo de base de datos %2 tiene una columna %3 que siempre debe rellenarse; este Lendwise no conoce esa columna y no pudo añadir una fila. Abra el archivo con el programa que añadió la columna, o restaure una copia de seguridad.</translation>
    </message>
    <message>
        <source>The database file %1 holds the %2 &quot;%3&quot;, which Lendwise did not make; Lendwise opens no file with triggers, views or indexes of another program&apos;s, which could change rows behind its saves. Remove the %2 with the program that added it, or restore a backup.</source>
        <translation>El archivo de base de datos %1 contiene el %2 «%3», que Lendwise no creó; Lendwise no abre ningún archivo con disparadores, vistas o índices de otro programa, que podrían cambiar filas a espaldas de lo que guarda. Quite el %2 con el programa que lo añadió, o restaure una copia de seguridad.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; in the database file %3 is not as Lendwise made it: its text was changed, so it could change rows behind the program&apos;s saves. Restore the file from a backup.</source>
        <translation>El %1 «%2» del archivo de base de datos %3 no está como lo creó Lendwise: se cambió su texto, así que podría cambiar filas a espaldas de lo que guarda el programa. Restaure el archivo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The database file %1 lacks the %2 %3 that this Lendwise needs, and it could not be made again: %4 Restore the file from a backup.</source>
        <translation>Al archivo de base de datos %1 le falta el %2 %3 que este Lendwise necesita, y no se pudo volver a crear: %4 Restaure el archivo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The database file %1 has no table %2, which this Lendwise needs.</source>
        <translation>El archivo de base de datos %1 no tiene la tabla %2, que este Lendwise necesita.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language the lists can sort by; give one such as de-DE or sv-SE. Nothing was changed.</source>
        <translation>«%1» no es un idioma por el que se puedan ordenar las listas; indique uno como de-DE o sv-SE. No se cambió nada.</translation>
    </message>
    <message>
        <source>The database server (%1) holds no library yet; copy one there with lendwise --copy-to. Nothing was opened.</source>
        <translation>El servidor de base de datos (%1) todavía no contiene ninguna biblioteca; copie una allí con lendwise --copy-to. No se abrió nada.</translation>
    </message>
    <message>
        <source>The database server (%1) holds tables that are not a Lendwise library. Nothing was opened.</source>
        <translation>El servidor de base de datos (%1) contiene tablas que no son una biblioteca de Lendwise. No se abrió nada.</translation>
    </message>
    <message>
        <source>The library on the database server (%1) was made by a newer Lendwise (version %2); this program reads up to version %3. Nothing was opened.</source>
        <translation>La biblioteca del servidor de base de datos (%1) la creó un Lendwise más reciente (versión %2); este programa lee hasta la versión %3. No se abrió nada.</translation>
    </message>
    <message>
        <source>The program is missing its built-in server tables.</source>
        <translation>Al programa le faltan sus tablas de servidor integradas.</translation>
    </message>
    <message>
        <source>The database engine on this computer cannot keep the titles of a category in step with it. Nothing was opened.</source>
        <translation>El motor de base de datos de este ordenador no puede mantener los títulos de una categoría al día con ella. No se abrió nada.</translation>
    </message>
    <message>
        <source>The database file %1 could not be switched to a rollback journal. Nothing was opened.</source>
        <translation>No se pudo pasar el archivo de base de datos %1 a un diario de reversión. No se abrió nada.</translation>
    </message>
    <message>
        <source>%1 cannot hold control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry); this one holds %2. Nothing was saved.</source>
        <translation>%1 no puede contener caracteres de control (códigos invisibles como un NUL, un salto de línea o una marca de dirección, que puede traer lo pegado desde otro programa); este contiene %2. No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters. Nothing was saved.</source>
        <translation>%1 puede contener como máximo %2 caracteres. No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3. Nothing was saved.</source>
        <translation>%1 puede contener como máximo %2 caracteres; este tiene %3. No se guardó nada.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is already on file. Each category description can be used only once, whatever its letter case. Nothing was saved.</source>
        <translation>La categoría «%1» ya está registrada. Cada descripción de categoría solo se puede usar una vez, sin importar mayúsculas o minúsculas. No se guardó nada.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file; it may have been deleted in the Categories window. Choose a category from the list. Nothing was saved.</source>
        <translation>La categoría «%1» no está registrada; puede que se haya eliminado en la ventana Categorías. Elija una categoría de la lista. No se guardó nada.</translation>
    </message>
    <message>
        <source>The barcode &quot;%1&quot; is already on another title; each barcode can be on one title only. Nothing was saved.</source>
        <translation>El código de barras «%1» ya está en otro título; cada código de barras solo puede estar en un título. No se guardó nada.</translation>
    </message>
    <message>
        <source>The card code &quot;%1&quot; is already on another person; each card code can be on one person only. Nothing was saved.</source>
        <translation>El código de carné «%1» ya está en otra persona; cada código de carné solo puede estar en una persona. No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 must be filled in: the table %2 in the database does not take a row without it, and this window does not fill it in. Nothing was saved.</source>
        <translation>%1 debe rellenarse: la tabla %2 de la base de datos no admite una fila sin ese dato, y esta ventana no lo rellena. No se guardó nada.</translation>
    </message>
    <message>
        <source>The database has no table %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation>La base de datos no tiene la tabla %1, que esta ventana necesita; puede que otro programa haya cambiado el archivo. No se cambió nada.</translation>
    </message>
    <message>
        <source>The database has no column %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation>La base de datos no tiene la columna %1, que esta ventana necesita; puede que otro programa haya cambiado el archivo. No se cambió nada.</translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another file while Lendwise was running, so nothing was saved. Close Lendwise and start it again to work with the file now there.</source>
        <translation>El archivo de base de datos %1 se sustituyó por otro archivo mientras Lendwise estaba en marcha, así que no se guardó nada. Cierre Lendwise y vuelva a iniciarlo para trabajar con el archivo que hay ahora.</translation>
    </message>
    <message>
        <source>The database file %1 was moved or deleted while Lendwise was running, so nothing was saved. Put the file back in its place (or restore it from a backup), then start Lendwise again.</source>
        <translation>El archivo de base de datos %1 se movió o se eliminó mientras Lendwise estaba en marcha, así que no se guardó nada. Vuelva a poner el archivo en su sitio (o restáurelo desde una copia de seguridad) y vuelva a iniciar Lendwise.</translation>
    </message>
    <message>
        <source>The database file could not be read or written. Nothing was saved.</source>
        <translation>No se pudo leer ni escribir el archivo de base de datos. No se guardó nada.</translation>
    </message>
    <message>
        <source>The database file could not be read or written: %1. Nothing was saved.</source>
        <translation>No se pudo leer ni escribir el archivo de base de datos: %1. No se guardó nada.</translation>
    </message>
    <message>
        <source>A rule in the database file that Lendwise did not make refused the change, so nothing was saved; another program has changed the file. Restore it from a backup.</source>
        <translation>Una regla del archivo de base de datos que Lendwise no creó rechazó el cambio, así que no se guardó nada; otro programa ha cambiado el archivo. Restáurelo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>This title is already checked out; it may have been lent at another desk. Nothing was saved.</source>
        <translation>Este título ya está prestado; puede que se haya prestado en otro mostrador. No se guardó nada.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved. Free some space on the disk and save again.</source>
        <translation>El disco está lleno, así que no se guardó nada. Libere algo de espacio en el disco y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The database is in use by another program, so nothing was saved. Try again when that program has finished with it.</source>
        <translation>Otro programa está usando la base de datos, así que no se guardó nada. Vuelva a intentarlo cuando ese programa haya terminado con ella.</translation>
    </message>
    <message>
        <source>The database file is read-only, so nothing was saved. Ask for write permission on the file and its folder, then save again.</source>
        <translation>El archivo de base de datos es de solo lectura, así que no se guardó nada. Pida permiso de escritura en el archivo y en su carpeta y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a Lendwise database (%1).</source>
        <translation>El archivo de base de datos está dañado o no es una base de datos de Lendwise (%1).</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_reader, which may look up, find and print but not change the library, so nothing was saved.</source>
        <translation>El usuario de este puesto tiene el rol lendwise_reader, que puede consultar, buscar e imprimir, pero no cambiar la biblioteca, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_desk, which may lend, take back, renew and reserve titles but not add, change or delete titles, people or categories, change the setup, import or restore, so nothing was saved.</source>
        <translation>El usuario de este puesto tiene el rol lendwise_desk, que puede prestar, recibir, renovar y reservar títulos, pero no añadir, cambiar ni eliminar títulos, personas ni categorías, ni cambiar la configuración, importar o restaurar, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>The database server (%1) does not allow this desk&apos;s login to do this: %2. Nothing was saved.</source>
        <translation>El servidor de base de datos (%1) no permite esto al usuario de este puesto: %2. No se guardó nada.</translation>
    </message>
    <message>
        <source>A library file sorts its lists in the language of each desk; it records none. Nothing was changed.</source>
        <translation>Un archivo de biblioteca ordena sus listas en el idioma de cada puesto; no guarda ninguno. No se cambió nada.</translation>
    </message>
    <message>
        <source>The library on the database server (%1) needs an upgrade that only the login owning its tables may make; open it once with that login. Nothing was opened.</source>
        <translation>La biblioteca del servidor de base de datos (%1) necesita una actualización que solo puede hacer el usuario propietario de sus tablas; ábrala una vez con ese usuario. No se abrió nada.</translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate for %2, not for the name %3 this desk connected by, so it did not connect; connect by the name the certificate gives. Nothing was opened.</source>
        <translation>El servidor de base de datos (%1) presentó un certificado para %2, no para el nombre %3 con el que se conectó este puesto, así que no se conectó; conéctese con el nombre que da el certificado. No se abrió nada.</translation>
    </message>
    <message>
        <source>another name</source>
        <translation>otro nombre</translation>
    </message>
    <message>
        <source>This desk cannot check the certificate of the database server (%1): the file of the authorities it trusts, %2, cannot be read; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation>Este puesto no puede comprobar el certificado del servidor de base de datos (%1): no se puede leer el archivo de las autoridades en las que confía, %2; indique la autoridad de la oficina con sslrootcert en la dirección o con PGSSLROOTCERT. No se abrió nada.</translation>
    </message>
    <message>
        <source>named by sslrootcert</source>
        <translation>indicado con sslrootcert</translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate that no authority this desk trusts has signed, or one that is out of date, so it did not connect; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation>El servidor de base de datos (%1) presentó un certificado que no ha firmado ninguna autoridad en la que confíe este puesto, o uno caducado, así que no se conectó; indique la autoridad de la oficina con sslrootcert en la dirección o con PGSSLROOTCERT. No se abrió nada.</translation>
    </message>
    <message>
        <source>The database server (%1) offers no encrypted connection, which this desk&apos;s address asks for (sslmode), so it did not connect. Nothing was opened.</source>
        <translation>El servidor de base de datos (%1) no ofrece conexión cifrada, que la dirección de este puesto exige (sslmode), así que no se conectó. No se abrió nada.</translation>
    </message>
    <message>
        <source>Checking the whole library before it is changed</source>
        <translation>Comprobando toda la biblioteca antes de cambiarla</translation>
    </message>
    <message>
        <source>Reading the dates of the titles</source>
        <translation>Leyendo las fechas de los títulos</translation>
    </message>
    <message>
        <source>Writing a loan for every title that is out</source>
        <translation>Escribiendo un préstamo por cada título prestado</translation>
    </message>
    <message>
        <source>Bringing the library to data version %1</source>
        <translation>Llevando la biblioteca a la versión de datos %1</translation>
    </message>
    <message>
        <source>Keeping a copy of the library as it was</source>
        <translation>Guardando una copia de la biblioteca tal como estaba</translation>
    </message>
    <message>
        <source>Sorting the titles for this language</source>
        <translation>Ordenando los títulos para este idioma</translation>
    </message>
    <message>
        <source>Sorting the people for this language</source>
        <translation>Ordenando a los lectores para este idioma</translation>
    </message>
    <message>
        <source>Sorting the categories for this language</source>
        <translation>Ordenando las categorías para este idioma</translation>
    </message>
    <message>
        <source>The database server (%1) stopped taking the rows, so nothing was saved.</source>
        <translation>El servidor de base de datos (%1) dejó de aceptar las filas, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>No se pudo escribir el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another copy of Lendwise while this one opened it. Start Lendwise again to work with the file now there.</source>
        <translation>Otra copia de Lendwise reemplazó el archivo de base de datos %1 mientras esta lo abría. Inicie Lendwise de nuevo para trabajar con el archivo que hay ahora.</translation>
    </message>
</context>
<context>
    <name>lw::store::ChangeFeed</name>
    <message>
        <source>The server cannot be reached; trying again in %1 s.</source>
        <translation>No se puede conectar con el servidor; se vuelve a intentar en %1 s.</translation>
    </message>
</context>
<context>
    <name>lw::titles</name>
    <message>
        <source>You don&apos;t have any categories on file. Before you add any titles, you must have at least one category on file. Each title must be assigned to a category.</source>
        <translation>No tiene ninguna categoría registrada. Antes de añadir títulos debe tener al menos una categoría registrada. Cada título debe asignarse a una categoría.</translation>
    </message>
    <message>
        <source>Please select a category for the new title first</source>
        <translation>Seleccione primero una categoría para el nuevo título</translation>
    </message>
    <message>
        <source>You can&apos;t save a title under blank category. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>No se puede guardar un título con la categoría vacía. Si no quiere añadir este registro ahora, haga clic en el botón CANCELAR para cancelar la adición.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank title. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>No se puede guardar un título vacío. Si no quiere añadir este registro ahora, haga clic en el botón CANCELAR para cancelar la adición.</translation>
    </message>
    <message>
        <source>In</source>
        <extracomment>A title&apos;s status: on the shelf.</extracomment>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>A title&apos;s status: lent to someone.</extracomment>
        <translation>Prestado</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Todas las categorías</translation>
    </message>
</context>
<context>
    <name>lw::transfer</name>
    <message>
        <source>the title&apos;s category</source>
        <translation>la categoría del título</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>el título</translation>
    </message>
    <message>
        <source>the cost</source>
        <translation>el coste</translation>
    </message>
    <message>
        <source>the first title field</source>
        <translation>el primer campo de título</translation>
    </message>
    <message>
        <source>the second title field</source>
        <translation>el segundo campo de título</translation>
    </message>
    <message>
        <source>the third title field</source>
        <translation>el tercer campo de título</translation>
    </message>
    <message>
        <source>the status, In or Out</source>
        <translation>el estado, In u Out</translation>
    </message>
    <message>
        <source>the borrower&apos;s name</source>
        <translation>el nombre del lector</translation>
    </message>
    <message>
        <source>the borrower&apos;s number</source>
        <translation>el número del lector</translation>
    </message>
    <message>
        <source>the date out</source>
        <translation>la fecha de préstamo</translation>
    </message>
    <message>
        <source>the date due</source>
        <translation>la fecha de devolución</translation>
    </message>
    <message>
        <source>the title&apos;s barcode</source>
        <translation>el código de barras del título</translation>
    </message>
    <message>
        <source>the person&apos;s number, when it is free</source>
        <translation>el número de la persona, si está libre</translation>
    </message>
    <message>
        <source>the first name</source>
        <translation>el nombre</translation>
    </message>
    <message>
        <source>the last name</source>
        <translation>el apellido</translation>
    </message>
    <message>
        <source>the first person field</source>
        <translation>el primer campo de persona</translation>
    </message>
    <message>
        <source>the second person field</source>
        <translation>el segundo campo de persona</translation>
    </message>
    <message>
        <source>the third person field</source>
        <translation>el tercer campo de persona</translation>
    </message>
    <message>
        <source>the fourth person field</source>
        <translation>el cuarto campo de persona</translation>
    </message>
    <message>
        <source>the person&apos;s card code</source>
        <translation>el código de carné de la persona</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder, a device or a pipe; only a file can be imported.</source>
        <translation>%1 no es un archivo sino una carpeta, un dispositivo o una tubería; solo se puede importar un archivo.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 MB; Lendwise imports files of up to %3 MB, so split it into smaller files and import each.</source>
        <translation>El archivo %1 tiene %2 MB; Lendwise importa archivos de hasta %3 MB, así que divídalo en archivos más pequeños e importe cada uno.</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation>No se puede importar el archivo %1. %2</translation>
    </message>
    <message>
        <source>Line %1 has %2 fields, but the heading line has %3.</source>
        <translation>La línea %1 tiene %2 campos, pero la línea de encabezado tiene %3.</translation>
    </message>
    <message>
        <source>Please select a category for the new title first: &quot;%1&quot; stands for every category and holds no title.</source>
        <translation>Seleccione primero una categoría para el nuevo título: «%1» representa todas las categorías y no contiene títulos.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file.</source>
        <translation>La categoría «%1» no está registrada.</translation>
    </message>
    <message>
        <source>The status &quot;%1&quot; is neither In nor Out.</source>
        <translation>El estado «%1» no es ni In ni Out.</translation>
    </message>
    <message>
        <source>A title that is out needs the name of its borrower.</source>
        <translation>Un título prestado necesita el nombre de su lector.</translation>
    </message>
    <message>
        <source>A title that is in has no borrower; leave the borrower empty or make the status Out.</source>
        <translation>Un título disponible no tiene lector; deje el lector vacío o ponga el estado Out.</translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date out &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation>¡Formato de fecha no válido! La fecha de préstamo «%1» no es una fecha; escriba las fechas como aaaa-mm-dd.</translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date due &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation>¡Formato de fecha no válido! La fecha de devolución «%1» no es una fecha; escriba las fechas como aaaa-mm-dd.</translation>
    </message>
    <message>
        <source>The borrower &quot;%1&quot; is not on file; import the people first.</source>
        <translation>El lector «%1» no está registrado; importe primero las personas.</translation>
    </message>
    <message>
        <source>More than one person named &quot;%1&quot; is on file; give the borrower&apos;s number.</source>
        <translation>Hay más de una persona llamada «%1»; indique el número del lector.</translation>
    </message>
    <message>
        <source>The file %1 changed after its preview was shown, so nothing was imported; import it again.</source>
        <translation>El archivo %1 cambió después de mostrarse su vista previa, así que no se importó nada; vuelva a importarlo.</translation>
    </message>
    <message>
        <source>The same title is already on file.</source>
        <translation>El mismo título ya está registrado.</translation>
    </message>
    <message>
        <source>The same person is already on file.</source>
        <translation>La misma persona ya está registrada.</translation>
    </message>
    <message>
        <source>The same title is on line %1 already.</source>
        <translation>El mismo título ya está en la línea %1.</translation>
    </message>
    <message>
        <source>The same person is on line %1 already.</source>
        <translation>La misma persona ya está en la línea %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The file %1 has no column &quot;%2&quot;. Its first line must name the columns: %3.</source>
        <translation>El archivo %1 no tiene la columna «%2». Su primera línea debe nombrar las columnas: %3.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2. Nothing was exported.</source>
        <translation>No se pudo escribir el archivo %1: %2. No se exportó nada.</translation>
    </message>
    <message>
        <source>The file %1 is empty: it has not even a heading line.</source>
        <translation>El archivo %1 está vacío: no tiene ni siquiera una línea de encabezado.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
</context>
</TS>
